/*
 * Takes the analytics queue through staging, committing, reading and acknowledging against a real
 * database file in a temporary folder, then checks the log format its records are stored in.
 * Opening the same path a second time shows what has reached the disk: events, sequence numbers,
 * the installation id and the count of drops. Two helpers keep the cases short, one building a
 * reproducible event and the other reducing entries to numbers that compare as one vector. The
 * last two tests need no queue: they read an encoded batch back, and feed the reader malformed
 * bodies.
 */
#include <gtest/gtest.h>

#include "platform/AnalyticsQueue.h"
#include "platform/Files.h"
#include "platform/OtlpLogs.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The fixed time makes two calls with the same arguments encode alike, which lets a test compare a
// stored record with a freshly encoded one.
AnalyticsEvent Event(AnalyticsStream stream, const std::string& name) {
    AnalyticsEvent event(stream, name, {{"n", std::int64_t{1}}});
    event.timeUnixNano = 1;
    return event;
}

std::vector<std::int64_t> Sequences(const std::vector<AnalyticsQueue::Entry>& entries) {
    std::vector<std::int64_t> sequences;
    for (const auto& entry : entries)
        sequences.push_back(entry.sequence);
    return sequences;
}

// Sequence numbers run across the streams: a, b and c get 1, 2 and 3, so Product holds 1 and 3
// while Reporting holds 2.
TEST(AnalyticsQueueTest, EventsAreVisibleOnlyOnceCommittedAndGoneOnceAcknowledged) {
    test::TempDir dir;
    AnalyticsQueue queue(dir / "queue.db");
    queue.Stage(Event(AnalyticsStream::Product, "a"));
    queue.Stage(Event(AnalyticsStream::Reporting, "b"));
    queue.Stage(Event(AnalyticsStream::Product, "c"));
    EXPECT_TRUE(queue.Oldest(AnalyticsStream::Product, 10).empty());
    ASSERT_TRUE(queue.Commit());
    EXPECT_EQ(queue.staged(), 0u);
    const auto product = queue.Oldest(AnalyticsStream::Product, 10);
    EXPECT_EQ(Sequences(product), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(Sequences(queue.Oldest(AnalyticsStream::Product, 1)), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(product[1].record, OtlpLogs::EncodeRecord(Event(AnalyticsStream::Product, "c")));

    // Acknowledging covers everything up to and including the given number within one stream, and
    // shows in the next read before any commit.
    queue.Acknowledge(AnalyticsStream::Product, 1);
    EXPECT_EQ(Sequences(queue.Oldest(AnalyticsStream::Product, 10)),
              (std::vector<std::int64_t>{3}));
    ASSERT_TRUE(queue.Commit());
    // The first queue is still open here, so what the second one reads was written by the commit
    // and not by a destructor.
    AnalyticsQueue reopened(dir / "queue.db");
    EXPECT_EQ(Sequences(reopened.Oldest(AnalyticsStream::Product, 10)),
              (std::vector<std::int64_t>{3}));
    EXPECT_EQ(Sequences(reopened.Oldest(AnalyticsStream::Reporting, 10)),
              (std::vector<std::int64_t>{2}));
}

TEST(AnalyticsQueueTest, SequencesAndInstallationSurviveAnEmptiedQueueAndAReopen) {
    test::TempDir dir;
    std::string installation;
    {
        AnalyticsQueue queue(dir / "queue.db");
        installation = queue.installationId();
        EXPECT_EQ(installation.size(), 32u);
        queue.Stage(Event(AnalyticsStream::Attribution, "a"));
        queue.Stage(Event(AnalyticsStream::Attribution, "b"));
        queue.Commit();
        // Acknowledging 2 removes 1 as well, which empties the stream.
        queue.Acknowledge(AnalyticsStream::Attribution, 2);
        queue.Commit();
    }
    AnalyticsQueue queue(dir / "queue.db");
    EXPECT_EQ(queue.installationId(), installation);
    EXPECT_TRUE(queue.Oldest(AnalyticsStream::Attribution, 10).empty());
    // The next number cannot come from the stored events: with none left, counting on from the
    // highest one present would start at 1 again.
    queue.Stage(Event(AnalyticsStream::Attribution, "c"));
    queue.Commit();
    // A reused 1 or 2 would look like a repeat to the collector.
    EXPECT_EQ(Sequences(queue.Oldest(AnalyticsStream::Attribution, 10)),
              (std::vector<std::int64_t>{3}));
}

// A collector out of reach for long: each stream keeps its newest `capacity` events, and the
// count of those dropped outlives a reopen. Other streams are untouched.
TEST(AnalyticsQueueTest, FullStreamDropsItsOldestWithALogLineAndACount) {
    test::TempDir dir;
    test::LogCapture log;
    {
        // With room for 4, the first commit stores 1 to 3. The second brings the stream to 6 and
        // drops 1 and 2; the third brings it to 7 and drops 3, 4 and 5. Hence the log line about 2
        // dropped events and the total of 5.
        AnalyticsQueue queue(dir / "queue.db", 4);
        for (int frame = 0; frame < 3; ++frame) {
            for (int i = 0; i < 3; ++i)
                queue.Stage(Event(AnalyticsStream::Product, "p"));
            ASSERT_TRUE(queue.Commit());
        }
        queue.Stage(Event(AnalyticsStream::Reporting, "r"));
        ASSERT_TRUE(queue.Commit());
        // Product got sequences 1..9; 1..5 went to make room.
        EXPECT_EQ(Sequences(queue.Oldest(AnalyticsStream::Product, 10)),
                  (std::vector<std::int64_t>{6, 7, 8, 9}));
        EXPECT_EQ(queue.dropped(AnalyticsStream::Product), 5);
        EXPECT_EQ(queue.size(AnalyticsStream::Reporting), 1u);
        EXPECT_EQ(queue.dropped(AnalyticsStream::Reporting), 0);
        // Acknowledged events make room before anything is dropped.
        queue.Acknowledge(AnalyticsStream::Product, 7);
        // After the acknowledgement 8 and 9 remain, so two more events fill the stream to exactly
        // 4 and the drop count stays at 5.
        queue.Stage(Event(AnalyticsStream::Product, "p"));
        queue.Stage(Event(AnalyticsStream::Product, "p"));
        ASSERT_TRUE(queue.Commit());
        EXPECT_EQ(queue.size(AnalyticsStream::Product), 4u);
        EXPECT_EQ(queue.dropped(AnalyticsStream::Product), 5);
    }
    EXPECT_TRUE(log.Contains("the analytics queue of product is full: dropped its 2 oldest"));
    EXPECT_TRUE(log.Contains("(5 in all)"));
    AnalyticsQueue reopened(dir / "queue.db", 4);
    EXPECT_EQ(reopened.size(AnalyticsStream::Product), 4u);
    EXPECT_EQ(reopened.dropped(AnalyticsStream::Product), 5);
}

// One path holds bytes that are no database; the other lies below a regular file, where nothing
// can be created. Either way the queue logs an error and goes on accepting events, so a caller
// needs no separate path for a failed open.
TEST(AnalyticsQueueTest, DamagedFileIsSetAsideAndAnImpossiblePathLeavesAQueueInMemory) {
    test::TempDir dir;
    const std::string damaged = "this is not a database, and it is long enough to tell";
    test::WriteFile(dir / "queue.db", damaged);
    test::WriteFile(dir / "plain-file", "");
    for (const char* name : {"queue.db", "plain-file/queue.db"}) {
        SCOPED_TRACE(name);
        test::LogCapture log;
        AnalyticsQueue queue(dir / name);
        EXPECT_FALSE(log.errors().empty());
        queue.Stage(Event(AnalyticsStream::Product, "a"));
        ASSERT_TRUE(queue.Commit());
        EXPECT_EQ(queue.Oldest(AnalyticsStream::Product, 10).size(), 1u);
    }
    EXPECT_EQ(Files::ReadText(dir / "queue.db.damaged"), damaged);
    // A new queue on the same path finds the event committed in the first round of the loop, so
    // the replacement is a file on disk and not the fallback in memory.
    EXPECT_EQ(AnalyticsQueue(dir / "queue.db").Oldest(AnalyticsStream::Product, 10).size(), 1u);
}

TEST(OtlpLogsTest, BatchReadsBackWithIdsTypesAndOrder) {
    // The attributes cover quotes that need escaping, a negative integer, a fraction and a flag.
    // 0.5 is exact in binary, so plain equality works on it.
    AnalyticsEvent first(AnalyticsStream::Product, "enter_ingame",
                         {{"song_name", std::string("3Neon \"Avenue\"")},
                          {"percent", std::int64_t{-40}},
                          {"ratio", 0.5},
                          {"flag", true}});
    first.timeUnixNano = 1767052800000000000;
    AnalyticsEvent second(AnalyticsStream::Product, "bare");
    const std::string a = OtlpLogs::EncodeRecord(first);
    const std::string b = OtlpLogs::EncodeRecord(second);
    // A record is encoded without its id; the batch joins the two, and the reader has to return
    // them paired and in the given order.
    const std::string body = OtlpLogs::EncodeBatch({"cadence.product", "debug-appid", "abc"},
                                                   {{"abc-1", a}, {"abc-2", b}});

    const auto received = OtlpLogs::Read(body);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->serviceName, "cadence.product");
    EXPECT_EQ(received->projectId, "debug-appid");
    EXPECT_EQ(received->installationId, "abc");
    ASSERT_EQ(received->records.size(), 2u);
    EXPECT_EQ(received->records[0].eventId, "abc-1");
    // nlohmann::json turns a list made up of pairs that start with a string into an object, so
    // these nested braces build objects and not arrays.
    EXPECT_EQ(received->records[0].line, (nlohmann::json{{"id", "abc-1"},
                                                         {"name", "enter_ingame"},
                                                         {"timeUnixNano", 1767052800000000000},
                                                         {"attributes",
                                                          {{"song_name", "3Neon \"Avenue\""},
                                                           {"percent", -40},
                                                           {"ratio", 0.5},
                                                           {"flag", true}}}}));
    EXPECT_EQ(received->records[1].line["attributes"], nlohmann::json::object());
    EXPECT_EQ(received->records[1].line,
              OtlpLogs::Line(received->records[1].eventId, "bare", 0, nlohmann::json::object()));
}

// The bodies range from empty text, through wrong or missing values at growing depth, to JSON cut
// off midway. Read has to check a value's type before descending into it and return an empty
// result; an exception would fail the test too.
TEST(OtlpLogsTest, ReadRefusesWhatIsNotAnExportRequest) {
    for (const char* body : {"", "[]", "{}", R"({"resourceLogs": 3})", R"({"resourceLogs": []})",
                             R"({"resourceLogs": [{"scopeLogs": 1}]})",
                             R"({"resourceLogs": [{"scopeLogs": [{"logRecords": [1]}]}]})",
                             R"({"resourceLogs": [{"resource": 5}]})", "{\"resourceLogs\": [{"}) {
        EXPECT_FALSE(OtlpLogs::Read(body)) << body;
    }
}

}  // namespace
}  // namespace cadence
