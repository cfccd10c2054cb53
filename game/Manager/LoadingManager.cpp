/*
 * Shows, fills and fades out the loading screen. The plain public calls mostly just start a
 * routine, and the routines do the work over several frames, writing to the widgets through a few
 * small helpers that skip a missing widget. A timed loading raises the panels, runs the bar along
 * a curve and then awaits the same closing routine that FinishLoading starts on its own.
 */
#include "game/Manager/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(LoadingManager);

namespace {
const char* const kPercentFormat = "{0}%";
const char* const kNoCaption = "...";
const char* const kLoadingKey = "loading";
// A scale rather than the total time: the closing spends half of it going dark and a third coming
// back, so 3 gives 1.5 s + 1 s = 2.5 s.
constexpr float kFadeDuration = 3;
}  // namespace

void LoadingManager::Visit(eng::Fields& f) {
    f.Field("loadingPanel", loadingPanel);
    f.Field("contentPanel", contentPanel);
    f.Field("progressSlider", progressSlider);
    f.Field("progressText", progressText);
    f.Field("descriptionText", descriptionText);
    f.Field("fadePanel", fadePanel);
    f.Field("loadingAnimations", loadingAnimations);
}

// The show routine runs on its own; Init waits only one frame and never calls progress.
eng::Routine LoadingManager::Init(ProgressCallback progress) {
    localizationManager = ServicesManager::Instance->Get<LocalizationManager>();
    StartRoutine(StartLoadingRoutine());
    co_await eng::NextFrame{};
}

// 0.456 becomes 45.6 and reads "45%"; 1.25 reads "125%", as values above 1 are not capped. NaN and
// infinity read "0%".
std::string LoadingManager::PercentText(float value) {
    float percent = value * 100.0f;
    // Dropping the fraction; outside the integer range (or NaN) a plain cast is undefined.
    long long whole = std::isfinite(percent) ? static_cast<long long>(std::clamp(percent, -1e15f, 1e15f)) : 0;
    std::string text = kPercentFormat;
    text.replace(text.find("{0}"), 3, std::to_string(whole));
    return text;
}

// Does not switch the panels on; it counts on an earlier StartLoadingRoutine for that.
void LoadingManager::UpdateLoading(float value, const std::string& progress) {
    ShowProgress(value);
    ShowCaption(LoadingTranslation(progress));
}

void LoadingManager::Loading() {
    Loading(static_cast<float>(eng::Random::Range(2, 6)), kFadeDuration);
}

void LoadingManager::Loading(float loadingDuration, float fadeDuration) {
    StartRoutine(LoadingRoutine(loadingDuration, fadeDuration));
}

// Unlike ShowPanels, this leaves the alpha of the fade image as it was.
void LoadingManager::Loading(float value, const std::string& text) {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (contentPanel) contentPanel->SetActive(true);
    ShowProgress(value);
}

void LoadingManager::StartLoading() { StartRoutine(StartLoadingRoutine()); }

void LoadingManager::FinishLoading() { StartRoutine(FinishLoadingRoutine(kFadeDuration)); }

eng::Routine LoadingManager::StartLoadingRoutine() {
    ShowPanels();
    ShowProgress(0);
    ShowCaption(kNoCaption);
    co_await eng::NextFrame{};
}

eng::Routine LoadingManager::LoadingRoutine(float loadingDuration, float fadeDuration) {
    ShowPanels();
    // The curve is copied into the routine's own frame, which stays alive while the tween is
    // awaited, so the easing callback may hold it by reference.
    const eng::Curve curve = PickAnimation();
    ShowCaption(LoadingTranslation(kLoadingKey));
    // The bar shows the curve at the time passed before each frame's step.
    co_await eng::RunTween({.duration = loadingDuration,
                            .easing = [&curve](float share) { return curve.Evaluate(share); },
                            .sampleBeforeStep = true,
                            .onUpdate = [this](float value) { ShowProgress(value); }});
    co_await FinishLoadingRoutine(fadeDuration);
}

eng::Routine LoadingManager::FinishLoadingRoutine(float fadeDuration) {
    ShowProgress(1);
    ShowCaption(LoadingTranslation(kLoadingKey));
    // Lets the frame with the full bar finish before the fade starts to cover it.
    co_await eng::EndOfFrame{};
    co_await FadeRoutine(fadeDuration * 0.5f, 0, 1);
    // Switched off while the fade image covers the screen, so the content is already gone when the
    // image clears.
    if (contentPanel) contentPanel->SetActive(false);
    co_await FadeRoutine(fadeDuration / 3, 1, 0);
    // Also hides the trace of alpha left over, because the fade stops just short of 0.
    if (loadingPanel) loadingPanel->SetActive(false);
}

// Hands back the tween itself, which runs on after this call has returned; the callback therefore
// copies both alphas instead of referring to them.
eng::Routine LoadingManager::FadeRoutine(float duration, float startAlpha, float targetAlpha) {
    // Sampled before each step: the start alpha is written first and the target never.
    return eng::RunTween({.duration = duration,
                          .sampleBeforeStep = true,
                          .onUpdate = [this, startAlpha, targetAlpha](float share) {
                              // At a share of 0.25, a fade from 0 to 1 writes 0.25 and one from 1
                              // to 0 writes 0.75.
                              SetFadeAlpha(startAlpha + (targetAlpha - startAlpha) * share);
                          }});
}

void LoadingManager::ShowProgress(float value) {
    if (progressSlider) progressSlider->SetValue(value);
    if (progressText) progressText->SetText(PercentText(value));
}

void LoadingManager::ShowCaption(const std::string& text) {
    if (descriptionText) descriptionText->SetText(text);
}

void LoadingManager::ShowPanels() {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (contentPanel) contentPanel->SetActive(true);
    // Needed on every show, as the previous closing never wrote a full 0.
    SetFadeAlpha(0);
}

void LoadingManager::SetFadeAlpha(float alpha) {
    if (!fadePanel) return;
    // Reads the colour first so that only the alpha changes and the authored tint stays.
    eng::Color c = fadePanel->GetColor();
    c.a = alpha;
    fadePanel->SetColor(c);
}

std::string LoadingManager::LoadingTranslation(const std::string& key) const {
    // Before Init (or without a localization service) the key stands for its caption.
    return localizationManager ? localizationManager->GetLoadingTranslation(key) : key;
}

const eng::Curve& LoadingManager::PickAnimation() {
    if (loadingAnimations.empty()) {
        eng::Log::Error("LoadingManager: loadingAnimations holds no curve; the bar runs straight");
        static const eng::Curve straight = eng::Curve::Linear(0, 0, 1, 1);
        return straight;
    }
    // The upper bound is exclusive: three curves give an index of 0, 1 or 2.
    return loadingAnimations[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(loadingAnimations.size())))];
}
