// Puts one localized string into a text widget and renews it on every language change. Waits
// for the end of start-up before it first looks the text up, so the tables are read by then.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/UI/Language.h"

class GameManager;
class LocalizationManager;

class LocalizationComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    // Init runs once, at whichever of the two comes first.
    void OnEnable() override;
    void OnStart() override;

    void Init();
    void SubscribeEvents();
    void UpdateText();
    // The payload is ignored: a pinned language stays in force.
    void OnLanguageChanged(Language language);

    // The text last shown.
    const std::string& Text() const { return text; }

private:
    void Show();

    // The object of the text widget; unset means this object.
    eng::Ref<eng::GameObject> textComponent;
    std::string tableKey;
    std::string entryKey;
    // Default follows the current language; any other value pins the text to that language.
    Language language = Language::Default;

    eng::Ref<GameManager> gameManager;
    eng::Ref<LocalizationManager> localizationManager;
    std::string text;
    bool innited = false;
    bool reportedNoWidget = false;
};
