// Frame-loop dispatch and pool costs, with a count of heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

// Counting replacements of the global allocator; GCC cannot see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace cadence {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void Update(float dt) override { angle += dt; }
};

class BenchContent {
public:
    BenchContent() : dir_(std::filesystem::temp_directory_path() / "cadence-bench") {
        std::filesystem::create_directories(dir_ / "content/Resources/Game");
        std::FILE* f = std::fopen((dir_ / "content/Resources/Game/Tile.json").c_str(), "w");
        std::fputs(R"({"name": "Tile", "components": [{"type": "Spinner"}],
                       "children": [{"name": "model"}, {"name": "effect", "active": false}]})",
                   f);
        std::fclose(f);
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
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
        engine.RunFrame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
    state.counters["components"] = count;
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
        for (int i = 0; i < 64; ++i)
            live.push_back(engine.pool().Spawn("Game/Tile", road));
        for (GameObject* o : live)
            engine.pool().Recycle(o);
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
        engine.world().FlushDestroyed();
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
