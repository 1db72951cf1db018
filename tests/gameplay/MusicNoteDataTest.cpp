/*
 * Parses small tab-separated chart texts with TableParser and checks that the cells land in the
 * right MusicNoteData fields with the right types. One test covers the columns, the other the node
 * kind and the error for an unknown one.
 */
#include "gameplay/chart/MusicNoteData.h"

#include <gtest/gtest.h>

#include "data/TableParser.h"

namespace cadence {
namespace {

// Every chart column, each with a value no other column has, so a column wired to the
// wrong field shows.
const char* const kChart =
    "位置\t开始\t结束\t时长\t道具\t条件\t动作\t音效\t音量\t类型\t炮\t节点\t目标\t变色\t事件\t皮肤\r"
    "\n"
    "Line\tStartTime\tEndTime\tDuration\tItem\tCondition\tAction\tSoundEffects\tVolume\tIsHit"
    "\tGunbolt\teType\tbossTargetNum\tdiscolor\tEvent\tSkin\r\n"
    "256\t1000\t\t\t\t\t\t\t\t2\r\n"
    "356\t1500.5\t2,500\t12.5\tcoin\tc1\tjump\t3\t0.75\t7\t\"g, 1\"\tRoadLength\t4\t0.25\t5\t"
    "2001\r\n";

TEST(MusicNoteDataTest, ChartColumnsFillTheirFields) {
    const auto notes = TableParser::ParseValue<MusicNoteData>(kChart);
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->size(), 2u);

    // This row stops after IsHit, six columns short, so the later fields must keep their defaults;
    // the empty cells in between read as 0 or an empty string.
    const MusicNoteData& plain = (*notes)[0];
    EXPECT_EQ(plain.Line, 256);
    EXPECT_EQ(plain.StartTime, 1000.0f);
    EXPECT_EQ(plain.EndTime, 0.0f);
    EXPECT_EQ(plain.IsHit, 2);
    EXPECT_EQ(plain.eType, EType::None);
    EXPECT_EQ(plain.Item, "");

    const MusicNoteData& full = (*notes)[1];
    EXPECT_EQ(full.Line, 356);
    EXPECT_EQ(full.StartTime, 1500.5f);
    // The cell reads "2,500": the comma groups thousands and is dropped.
    EXPECT_EQ(full.EndTime, 2500.0f);
    EXPECT_EQ(full.Duration, 12.5f);
    EXPECT_EQ(full.Item, "coin");
    EXPECT_EQ(full.Condition, "c1");
    EXPECT_EQ(full.Action, "jump");
    EXPECT_EQ(full.SoundEffects, 3);
    EXPECT_EQ(full.Volume, 0.75f);
    EXPECT_EQ(full.IsHit, 7);
    // Quotes keep the comma as part of the text and are themselves removed.
    EXPECT_EQ(full.Gunbolt, "g, 1");
    EXPECT_EQ(full.eType, EType::RoadLength);
    EXPECT_EQ(full.bossTargetNum, 4);
    EXPECT_EQ(full.discolor, 0.25f);
    EXPECT_EQ(full.Event, 5);
    EXPECT_EQ(full.Skin, 2001);
}

TEST(MusicNoteDataTest, NodeKindIsReadByNameOrNumber) {
    const std::pair<const char*, EType> cases[] = {
        {"None", EType::None},
        {"RoadCube", EType::RoadCube},
        {"RoadLength", EType::RoadLength},
        {"RoadJump", EType::RoadJump},
        {"CheckPoint", EType::CheckPoint},
        {"Barrier", EType::Barrier},
        {"5", EType::Barrier},
    };
    for (const auto& [cell, kind] : cases) {
        SCOPED_TRACE(cell);
        // Two heading lines come before the data, and the second one names the fields.
        const auto notes =
            TableParser::ParseValue<MusicNoteData>(std::string("c\neType\n") + cell + "\n");
        ASSERT_TRUE(notes.has_value());
        EXPECT_EQ((*notes)[0].eType, kind);
    }
    // Kind names are case-sensitive, so "roadcube" fails the whole parse. Rows count from 1 and
    // include both heading lines, which makes the first data row Row=3.
    TableError error;
    EXPECT_FALSE(TableParser::ParseValue<MusicNoteData>("c\nLine\teType\n1\troadcube\n", &error));
    EXPECT_EQ(error.message, "ParseError: Row=3 Column=2 Name=eType Want=EType Get=roadcube");
}

}  // namespace
}  // namespace cadence
