/*
 * Carries one string from the localization tables to an eng::Text widget. The first enable or
 * start runs Init, which either subscribes at once or leaves that to GameManager's onInit.
 * SubscribeEvents then does the first lookup, and each language change repeats it through
 * UpdateText.
 */
#include "game/UI/LocalizationComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/ServicesManager.h"
#include "engine/ui/Text.h"

SWARM_COMPONENT(LocalizationComponent);

void LocalizationComponent::Visit(eng::Fields& f) {
    f.Field("textComponent", textComponent);
    f.Field("tableKey", tableKey);
    f.Field("entryKey", entryKey);
    f.Field("language", language);
}

void LocalizationComponent::OnEnable() {
    if (!innited) Init();
}

void LocalizationComponent::OnStart() {
    if (!innited) Init();
}

void LocalizationComponent::Init() {
    if (!ServicesManager::Instance) {
        // innited stays false here, so an OnEnable that came too early is made good by OnStart or
        // a later enable.
        eng::Log::Error("LocalizationComponent on " + GetGameObject().Path() + ": no service registry yet");
        return;
    }
    gameManager = ServicesManager::Instance->Get<GameManager>();
    // Set before the manager is checked: from here on a second Init would add a second listener.
    innited = true;
    // A service registered as null has been named by the registry; this label stays as authored.
    if (!gameManager) return;
    if (gameManager->IsInnited()) {
        SubscribeEvents();
    } else {
        gameManager->onInit.AddListener([this] { SubscribeEvents(); }, this);
    }
}

void LocalizationComponent::SubscribeEvents() {
    localizationManager = ServicesManager::Instance->Get<LocalizationManager>();
    if (!localizationManager) return;
    localizationManager->onChanged.AddListener([this](Language changed) { OnLanguageChanged(changed); }, this);
    UpdateText();
}

void LocalizationComponent::UpdateText() {
    if (!localizationManager) return;
    // The label's own language goes into the lookup, not the one announced, so a label pinned to
    // English gets its English text again after a switch to Russian.
    text = localizationManager->GetTranslation(tableKey, entryKey, language);
    Show();
}

void LocalizationComponent::OnLanguageChanged(Language) { UpdateText(); }

void LocalizationComponent::Show() {
    // An unset reference means this object; a set one whose object is gone shows nowhere.
    eng::GameObject* target = textComponent.RawId().IsNull() ? &GetGameObject() : textComponent.Get();
    // Looked up on each show rather than cached, so replacing the widget between two language
    // changes does no harm.
    eng::Text* widget = target ? target->GetComponent<eng::Text>() : nullptr;
    if (widget) {
        widget->SetText(text);
    } else if (target && !reportedNoWidget) {
        // Without this flag each language change would log the same error again.
        reportedNoWidget = true;
        eng::Log::Error("LocalizationComponent on " + GetGameObject().Path() + " has no text widget for \"" +
                        tableKey + "/" + entryKey + "\"");
    }
}
