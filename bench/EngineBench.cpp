// Frame-loop dispatch and pool costs, with a count of heap allocations per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/CountingAllocator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace cadence {
namespace {

// Update does a single addition, so the time measured over many of these is mostly the engine's
// cost of reaching each component.
class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void Update(float dt) override { angle += dt; }
};

// Holds the content folder on disk for its lifetime. Declare it before the Engine that uses its
// config: locals are destroyed in reverse order, so the folder is removed only after the engine is
// gone.
class BenchContent {
public:
    BenchContent() : dir_(std::filesystem::temp_directory_path() / "cadence-bench") {
        std::filesystem::create_directories(dir_ / "content/Resources/Game");
        std::FILE* f = std::fopen((dir_ / "content/Resources/Game/Tile.json").c_str(), "w");
        std::fputs(R"({"name": "Tile", "components": [{"type": "Spinner"}],
                       "children": [{"name": "model"}, {"name": "effect", "active": false}]})",
                   f);
        std::fclose(f);
        // The name must match the "type" string in Tile.json above, which refers to the component
        // by it.
        ComponentRegistry::Register<Spinner>("Spinner");
    }
    ~BenchContent() { std::filesystem::remove_all(dir_); }
    EngineConfig config() const { return {dir_ / "content", dir_ / "data"}; }

private:
    std::filesystem::path dir_;
};

void BM_FrameDispatch(benchmark::State& state) {
    BenchContent content;
    Engine engine(content.config());
    const auto count = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < count; ++i)
        GameObject::Create("o", root)->AddComponent<Spinner>();
    engine.RunFrame(1.0f / 60.0f);  // Start runs here, not in the measured frames
    // Read after the set-up and the first frame, so their allocations stay out of the per-frame
    // average.
    const std::size_t before = bench::Allocations();
    for (auto _ : state)
        engine.RunFrame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - before) / double(state.iterations());
    state.counters["components"] = count;
    // One item is one component update: 100 iterations over 10000 components count as 1,000,000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PoolSpawnRecycle(benchmark::State& state) {
    BenchContent content;
    Engine engine(content.config());
    GameObject* road = GameObject::Create("road");
    engine.pool().Prewarm("Game/Tile", 64);
    std::vector<GameObject*> live;
    live.reserve(64);
    for (auto _ : state) {
        // All 64 are spawned before any is recycled, so the live count peaks at exactly the
        // prewarmed number.
        for (int i = 0; i < 64; ++i)
            live.push_back(engine.pool().Spawn("Game/Tile", road));
        for (GameObject* o : live)
            engine.pool().Recycle(o);
        // Keeps the reserved capacity, so the vector does not reallocate in later iterations.
        live.clear();
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_PoolSpawnRecycle)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    BenchContent content;
    Engine engine(content.config());
    for (auto _ : state) {
        GameObject::Destroy(engine.pool().Spawn("Game/Tile", nullptr));
        // Flushed in every iteration, so the timing covers teardown as well as spawning, and
        // destroyed objects do not pile up.
        engine.world().FlushDestroyed();
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
