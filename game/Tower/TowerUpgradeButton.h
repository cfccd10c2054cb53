// The upgrade button of a tower with a hero: shows the hero's level, stage pips, tower health,
// damage, cooldown and the price of the next step; a press pays, upgrades the hero, saves and
// tells the tower whether the last stage was reached (it then promotes or shows the maximum).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/UI/Language.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class Hero;
class PlayerManager;
class LocalizationManager;

class TowerUpgradeButton : public eng::Component {
public:
    eng::Event<bool> onUpgrade;
    int level = 0;

    void Visit(eng::Fields& f) override;
    void Init(Hero* hero);
    void DeInit();
    void SetActiveMaxPanel(bool value);
    void UpdateInfo();
    void UpdateText(Language language);
    void UpdateStages(int stage);
    void OnUpgradeButton();
    void OnResourcesChanged(const std::string& key, int count);
    // The price of the next step: the next stage's, or the promotion's at the last stage.
    int StepPrice() const;
    // The button shows its maximum: nothing more to buy for this hero.
    bool IsMax() const { return isMax; }

private:
    std::vector<eng::Ref<eng::Image>> stagesImage;
    eng::Ref<eng::Text> healthText;
    eng::Ref<eng::Text> damageText;
    eng::Ref<eng::Text> cooldownText;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::GameObject> pricePanel;
    eng::Ref<eng::GameObject> maxLevelPanel;
    eng::Ref<eng::Text> levelTextComponent;
    eng::Ref<Hero> hero;
    bool isMax = false;
    PlayerManager* playerManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    eng::ListenerId resourcesListener = 0;
    eng::ListenerId languageListener = 0;
};
