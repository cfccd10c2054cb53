// The full-screen loading screen: a progress bar, a percent text, a translated caption and a
// full-screen image that fades to black and back. At start-up it shows the real progress of the
// start-up sequence (UpdateLoading) and closes when the sequence ends; between levels Loading()
// runs a timed 2-5 s loading whose bar follows one of the authored curves, then closes.
// The manager's own object must stay outside loadingPanel: hiding the panel must not stop the
// routines that hide it.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "game/Manager/IService.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng
class LocalizationManager;

class LoadingManager : public eng::Component, public IService {
public:
    void Visit(eng::Fields& f) override;
    // Fetches the localization, starts the show routine and waits one frame.
    eng::Routine Init(ProgressCallback progress) override;

    // The start-up progress: bar, "{0}%" and the caption of the step key.
    void UpdateLoading(float value, const std::string& progress);
    // A between-level loading of 2, 3, 4 or 5 s, then the closing with the fade duration 3.
    void Loading();
    void Loading(float loadingDuration, float fadeDuration);
    // Panels on, bar and percent text; the caption stays as it is.
    void Loading(float value, const std::string& text);
    void StartLoading();
    void FinishLoading();

    eng::Routine StartLoadingRoutine();
    eng::Routine LoadingRoutine(float loadingDuration, float fadeDuration);
    // Full bar, then fadeDuration × 0.5 to black, content off, fadeDuration / 3 back, screen off.
    eng::Routine FinishLoadingRoutine(float fadeDuration);
    // Moves the fade image's alpha from startAlpha towards targetAlpha; the target itself is
    // never written, and a duration of 0 writes nothing.
    eng::Routine FadeRoutine(float duration, float startAlpha, float targetAlpha);

    // "{0}%" of value × 100 with the fraction dropped (toward zero).
    static std::string PercentText(float value);

private:
    void ShowProgress(float value);
    void ShowCaption(const std::string& text);
    void ShowPanels();
    void SetFadeAlpha(float alpha);
    std::string LoadingTranslation(const std::string& key) const;
    const eng::Curve& PickAnimation();

    eng::Ref<eng::GameObject> loadingPanel;
    eng::Ref<eng::GameObject> contentPanel;
    eng::Ref<eng::Slider> progressSlider;
    eng::Ref<eng::Text> progressText;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Image> fadePanel;
    std::vector<eng::Curve> loadingAnimations;

    eng::Ref<LocalizationManager> localizationManager;
};
