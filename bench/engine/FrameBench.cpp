// One Director frame over a scene of 5,000 nodes of which 500 run actions: the engine's own per-frame
// cost, without and with a renderer walk (the walk a real renderer does, with no drawing).

#include <benchmark/benchmark.h>

#include "platform/engine/CompositeActions.h"
#include "platform/engine/Director.h"
#include "platform/engine/Ease.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneWalker.h"
#include "platform/engine/Sprite.h"

namespace {

using namespace engine;

constexpr int kNodes = 5000;
constexpr int kAnimated = 500;
constexpr int kGroups = 50;

// Counts the nodes a walk reaches and sums values from each draw context, so the walk's results
// are used without drawing anything.
class CountingVisitor : public NodeVisitor {
public:
    void VisitNode(Node&, const DrawContext& context) override {
        ++visited;
        checksum += context.world.tx + context.opacity;
    }
    size_t visited = 0;
    double checksum = 0;
};

class WalkingRenderer : public Renderer {
public:
    void DrawScene(Scene& scene) override {
        // A fresh visitor per frame starts at zero, so visited holds the latest frame's count, not
        // a running total.
        CountingVisitor visitor;
        WalkScene(scene, visitor);
        visited = visitor.visited;
        // Keeps the otherwise unread sum, and the work behind it, from being optimized away.
        benchmark::DoNotOptimize(visitor.checksum);
    }
    bool CaptureLastFrame(const std::string&) override { return false; }
    size_t visited = 0;
};

// 50 groups of 100 nodes (sprites and plain nodes); every ninth node (up to 500) moves, scales or fades
// forever.
RefPtr<Scene> BuildScene() {
    Director::Instance().Reset();
    RefPtr<Scene> scene = Scene::Create();
    RefPtr<Layer> layer = Layer::Create();
    scene->AddChild(layer.get());
    // Starts at 2 because the scene and the layer count towards kNodes.
    int made = 2;
    int animated = 0;
    for (int g = 0; g < kGroups && made < kNodes; ++g) {
        RefPtr<Node> group = Node::Create();
        group->SetPosition(static_cast<float>(g * 20), static_cast<float>(g * 10));
        group->SetCascadeOpacityEnabled(true);
        layer->AddChild(group.get(), g % 3);
        ++made;
        // 4998 / 50 gives 99 children, so a group with its own node adds 100. After 49 groups made
        // is 4902; the last group stops at 97 children, when made reaches 5000.
        const int perGroup = (kNodes - 2) / kGroups;
        for (int i = 0; made < kNodes && i < perGroup; ++i, ++made) {
            RefPtr<Node> node = (i % 2 == 0) ? RefPtr<Node>(Sprite::Create()) : Node::Create();
            node->SetContentSize({32, 48});
            node->SetPosition(static_cast<float>(i * 3), static_cast<float>(i * 2));
            node->SetRotation(static_cast<float>(i % 7));
            group->AddChild(node.get(), i % 5 - 2);
            // Each group has 11 candidates (i = 0, 9, ... 90), 550 in all, so the cap is reached
            // in group 45 and the last four groups stay still.
            if (i % 9 == 0 && animated < kAnimated) {
                ++animated;
                RefPtr<ActionInterval> round;
                // animated was just incremented, so the first node takes case 1 (scale), the
                // second fades and the third moves. Each round ends at a fixed state (net offset
                // zero, scale 1, opacity 255), so endless repeats don't drift.
                switch (animated % 3) {
                    case 0:
                        round =
                            Sequence::Create({MoveBy::Create(0.5f, {40, 0}), MoveBy::Create(0.5f, {-40, 0})});
                        break;
                    case 1:
                        round = Sequence::Create(
                            {EaseAction::Create(ScaleTo::Create(0.3f, 1.2f), EaseKind::BackOut),
                             ScaleTo::Create(0.3f, 1.0f)});
                        break;
                    default:
                        round = Sequence::Create({FadeTo::Create(0.4f, 100), FadeTo::Create(0.4f, 255)});
                        break;
                }
                node->RunAction(RepeatForever::Create(round));
            }
        }
    }
    Director::Instance().RunWithScene(scene);
    return scene;
}

// Both benchmarks share this setup and differ only in the renderer, so the gap between their times
// is the cost of the walk.
void RunBench(benchmark::State& state, bool walk) {
    RefPtr<Scene> scene = BuildScene();
    WalkingRenderer renderer;
    Director::Instance().SetRenderer(walk ? &renderer : nullptr);
    for (auto _ : state) {
        // The fixed step advances the actions equally on any machine: 60 iterations are one
        // simulated second.
        Director::Instance().Tick(1.0f / 60);
    }
    // Read before the Reset below, while the measured scene is still running.
    state.counters["actions"] =
        static_cast<double>(Director::Instance().GetActionManager().GetRunningActionCount());
    if (walk) {
        state.counters["visited"] = static_cast<double>(renderer.visited);
    }
    // Runs while renderer, a local the director was given by pointer, still exists.
    Director::Instance().Reset();
}

void BM_FrameWithoutRenderer(benchmark::State& state) {
    RunBench(state, false);
}
void BM_FrameWithSceneWalk(benchmark::State& state) {
    RunBench(state, true);
}

BENCHMARK(BM_FrameWithoutRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithSceneWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
