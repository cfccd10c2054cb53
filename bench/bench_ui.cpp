// Interface cost per frame with 40 widgets on an overlay canvas (a panel of ten rows of an icon,
// a label and a bar, in a vertical layout): an idle headless frame (nothing drawn, nothing
// changed), an idle frame that is drawn by the software renderer, and a headless frame in which
// one widget moves (so the layout has work to do).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace eng;

constexpr int kRows = 10;  // 4 widgets each: row, icon, label, bar

class Panel {
public:
    explicit Panel(bool drawn) {
        Log::SetEcho(false);
        device = SoftwareRenderDevice::Create();
        device->SetRenderOnDemand(!drawn);
        world.AddSystem(std::make_unique<RenderSystem>(device.get()));
        world.CreateObject("Camera").AddComponent<CameraView>();
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& list = Element("List", canvas, {400, 600});
        auto& layout = list.AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(4);
        layout.SetChildControlWidth(true);
        for (int i = 0; i < kRows; ++i) {
            GameObject& row = Element("Row" + std::to_string(i), list, {400, 50});
            rows.push_back(&row);
            Element("Icon", row, {40, 40}).AddComponent<Image>().SetColor({0.8f, 0.3f, 0.2f, 1});
            Element("Label", row, {200, 40}).AddComponent<Text>().SetText("Row " + std::to_string(i));
            auto& bar = Element("Bar", row, {100, 10}).AddComponent<Image>();
            bar.SetFillMethod(Fill::FromLeft);
            bar.SetFillAmount(0.5f);
        }
        world.StepFrames(2);
    }

    GameObject& Element(const std::string& name, GameObject& parent, Vec2 size) {
        GameObject& o = world.CreateObject(name, &parent);
        o.AddComponent<RectTransform>().SetSizeDelta(size);
        return o;
    }

    std::unique_ptr<SoftwareRenderDevice> device;
    World world;
    std::vector<GameObject*> rows;
};

void BM_IdleHeadlessFrame(benchmark::State& state) {
    Panel panel(false);
    for (auto _ : state) panel.world.StepFrames(1);
}
BENCHMARK(BM_IdleHeadlessFrame);

void BM_IdleDrawnFrame(benchmark::State& state) {
    Panel panel(true);
    for (auto _ : state) panel.world.StepFrames(1);
}
BENCHMARK(BM_IdleDrawnFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameOneWidgetMoves(benchmark::State& state) {
    Panel panel(false);
    Transform& icon = *panel.rows[3]->GetTransform().GetChild(0);
    float x = 0;
    for (auto _ : state) {
        x = x > 10 ? 0 : x + 1;
        Vec3 p = icon.LocalPosition();
        icon.SetLocalPosition({x, p.y, p.z});
        panel.world.StepFrames(1);
    }
}
BENCHMARK(BM_HeadlessFrameOneWidgetMoves);

}  // namespace
