/*
 * Runs a tower from its saved record to its fall. Init either restores the recorded hero or builds
 * the shop, and restored, bought and promoted heroes alike enter through SetHero, which ties
 * together the slot, health, record, upgrade button and the weapon's hit event. The upgrade button
 * reports back to OnUpgrade, which may swap the hero for the next one. Dragging moves the model
 * and the empty glow, not the tower's own transform. Init must come first, since it fills the
 * record and managers the other methods read.
 */
#include "game/Tower/TowerItem.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Character/AttackComponent.h"
#include "game/Character/Hero.h"
#include "game/Components/HealthComponent.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Player/TowerData.h"
#include "game/Tower/TowerBuyButton.h"
#include "game/Tower/TowerUpgradeButton.h"
#include "game/Weapon/AWeapon.h"

SWARM_COMPONENT(TowerItem);

void TowerItem::Visit(eng::Fields& f) {
    f.Field("Collider", collider);
    f.Field("Health", health);
    f.Field("slot", slot);
    f.Field("scarecrow", scarecrow);
    f.Field("model", model);
    f.Field("selectedGlow", selectedGlow);
    f.Field("emptyGlow", emptyGlow);
    f.Field("shopPanel", shopPanel);
    f.Field("sortingGroup", sortingGroup);
    f.Field("shieldEffect", shieldEffect);
    f.Field("buyButtonPrefab", buyButtonPrefab);
    f.Field("buyButtonContainer", buyButtonContainer);
    f.Field("upgradeButtonPrefab", upgradeButtonPrefab);
    f.Field("upgradeButtonContainer", upgradeButtonContainer);
    f.Field("towerLayer", towerLayer);
    f.Field("tutorialLayer", tutorialLayer);
    f.Field("tutorialBackground", tutorialBackground);
    f.Field("chooseTutorial", chooseTutorial);
    f.Field("upgradeTutorial", upgradeTutorial);
    f.Field("replaceTutorial", replaceTutorial);
    f.Field("canvasComponent", canvasComponent);
}

void TowerItem::Show(const eng::Ref<eng::GameObject>& object, bool value) {
    if (eng::GameObject* o = object.Get()) o->SetActive(value);
}

void TowerItem::Init(std::shared_ptr<TowerData> towerData,
                     std::vector<const CharacterManager::LevelCharacter*> shopCharacters, int price) {
    data = std::move(towerData);
    characters = std::move(shopCharacters);
    towerPrice = price;
    towerPosition = data->positionId;
    ServicesManager& services = *ServicesManager::Instance;
    saveManager = services.Get<SaveManager>();
    playerManager = services.Get<PlayerManager>();
    levelManager = services.Get<LevelManager>();

    Hero* saved = nullptr;
    if (data->hero) {
        saved = services.Get<CharacterManager>()->Create(data->hero->id.value_or(""));
        if (!saved) {
            // Not in the catalogue (an older or edited profile): the tower stands empty.
            eng::Log::Error("Tower \"" + data->id.value_or("") + "\": saved hero \"" + data->hero->id.value_or("") +
                            "\" is not in the catalogue; the tower is left empty");
            // With the record cleared, SetHero starts the next bought hero at stage 0 instead of
            // the lost hero's stage.
            data->hero = nullptr;
        }
    }
    if (saved) {
        SetHero(saved);
    } else {
        SetTutorialGroup(false);
        Show(scarecrow, true);
        std::shared_ptr<eng::Prefab> buyTemplate = buyButtonPrefab.Get();
        for (size_t i = 0; i < characters.size() && buyTemplate; ++i) {
            // A null entry is skipped but still uses up its place: with entry 1 null, entry 2
            // keeps x = 2.7 (1.35 * 2), leaving a gap.
            if (!characters[i]) continue;
            eng::GameObject* made = eng::SceneLoader::Instantiate(
                *buyTemplate, eng::Vec3(1.35f * static_cast<float>(i), 0, 0),
                buyButtonContainer ? &buyButtonContainer->GetGameObject() : nullptr);
            TowerBuyButton* button = made ? made->GetComponent<TowerBuyButton>() : nullptr;
            if (!button) continue;
            // An interface element takes its place from its rect at the first layout, so a button
            // built inside the tower's canvas is moved through its rect.
            eng::Vec3 at(1.35f * static_cast<float>(i), 0, 0);
            if (eng::RectTransform* rect = made->GetComponent<eng::RectTransform>())
                rect->SetAnchoredPosition(at.XY());
            else
                made->GetTransform().SetLocalPosition(at);
            button->Init(characters[i]);
            button->onPurchase.AddListener([this](Hero* bought) { SetHero(bought); }, this);
        }
        if (!IsTutorialFinished("chooseHero")) {
            Show(tutorialBackground, true);
            Show(chooseTutorial, true);
            Show(upgradeTutorial, false);
            SetTutorialGroup(true);
        }
    }
    playerManager->AddTower(data);
    Show(shieldEffect, false);
    // Kept as the base of the drag scaling, so repeated presses multiply this value and not an
    // already enlarged one.
    if (eng::GameObject* m = model.Get()) modelStartScale = m->GetTransform().LocalScale();
    // Subscribed after a saved hero has set the health, so that first setting does not reach these
    // handlers.
    if (HealthComponent* h = health.Get()) {
        h->onDead.AddListener([this] { OnTowerDestroy(); }, this);
        h->onShieldChanged.AddListener([this](float current, float max) { OnShieldChanged(current, max); }, this);
    }
    levelManager->onLevelStart.AddListener([this](LevelData*) { OnGameStart(); }, this);
}

// Installs a hero that already exists; null changes nothing. A previous hero is not removed here:
// OnUpgrade does that before calling.
void TowerItem::SetHero(Hero* newHero) {
    if (!newHero) return;
    Show(scarecrow, false);
    hero = newHero;
    if (slot) newHero->GetTransform().SetParent(slot.Get(), false);
    newHero->GetTransform().SetLocalPosition(eng::Vec3(0, 0, 0));
    // The stage must be read before data->hero is replaced below: a hero restored at stage 2
    // resumes at 2, while a bought or promoted one finds no record and starts at 0.
    newHero->Init(data->hero ? data->hero->stage : 0);
    if (HealthComponent* h = health.Get()) h->Set(newHero->GetHealth());
    data->hero = newHero->Data();
    if (eng::Transform* c = buyButtonContainer.Get()) c->GetGameObject().SetActive(false);
    if (std::shared_ptr<eng::Prefab> upgradeTemplate = upgradeButtonPrefab.Get()) {
        eng::GameObject* made = eng::SceneLoader::Instantiate(
            *upgradeTemplate, upgradeButtonContainer ? &upgradeButtonContainer->GetGameObject() : nullptr);
        if (TowerUpgradeButton* button = made ? made->GetComponent<TowerUpgradeButton>() : nullptr) {
            upgradeButton = button;
            button->Init(newHero);
            button->onUpgrade.AddListener([this](bool isMax) { OnUpgrade(isMax); }, this);
        }
    }
    // Owning a hero counts as having chosen one, so restoring a saved hero also ends this hint.
    SetTutorialFinished("chooseHero");
    if (!IsTutorialFinished("upgradeHero")) {
        SetTutorialGroup(true);
        Show(chooseTutorial, false);
        Show(upgradeTutorial, true);
        Show(tutorialBackground, true);
    }
    SaveProfile();
    // Hits are heard at the weapon, so a promoted hero's weapon has to be subscribed anew. A hero
    // without an attack component or weapon is accepted and relays nothing.
    if (AttackComponent* attack = newHero->GetAttackComponent())
        if (VornWeapon::AWeapon* weapon = attack->Weapon())
            weapon->onDealingDamage.AddListener(
                [this](eng::Transform* target, float damage) { OnDealDamage(target, damage); }, this);
}

void TowerItem::DeInit() {
    onDrag.RemoveAllListeners();
    onDragStart.RemoveAllListeners();
    onDragEnd.RemoveAllListeners();
    onTowerDestroy.RemoveAllListeners();
    GetWorld().Destroy(GetGameObject());
}

int TowerItem::GetValue() const {
    Hero* h = hero.Get();
    // Without a hero, its level data or a record, the value is the bare tower price. Otherwise the
    // hero's value at its stage is added: 100 for the tower and 40 for the hero give 140.
    if (!h || !h->LevelData() || !data || !data->hero) return towerPrice;
    return towerPrice + h->LevelData()->GetValue(data->hero->stage);
}

// With save false only the working position changes, the one the drag glow uses; the record keeps
// its old positionId until a call with save true.
void TowerItem::SetTowerPosition(int position, bool save) {
    towerPosition = position;
    if (!save) return;
    DisableTutorials();
    data->positionId = position;
    SaveProfile();
}

void TowerItem::SetTutorialGroup(bool value) {
    const std::string& layer = value ? tutorialLayer : towerLayer;
    if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingLayerName(layer);
    if (eng::Canvas* c = canvasComponent.Get()) c->SetSortingLayerName(layer);
}

void TowerItem::DisableTutorials() {
    Show(chooseTutorial, false);
    Show(upgradeTutorial, false);
    Show(tutorialBackground, false);
    Show(replaceTutorial, false);
}

void TowerItem::ShowReplace() {
    // Applies only to the tower recorded at position 0. The hint is marked finished as it appears,
    // not when the player acts on it, so a second call returns here.
    if (data->positionId != 0 || IsTutorialFinished("showReplace")) return;
    SetTutorialGroup(true);
    SetTutorialFinished("showReplace");
    Show(chooseTutorial, false);
    Show(upgradeTutorial, false);
    Show(tutorialBackground, true);
    Show(replaceTutorial, true);
}

// Runs after the upgrade button has taken the gold and upgraded the hero. Below the last stage it
// refreshes the health, ends the hints and saves; at the last stage it first retires the button,
// then promotes the hero or shows the maximum.
void TowerItem::OnUpgrade(bool isMaxStage) {
    Hero* h = hero.Get();
    if (!h) return;
    bool replaced = false;
    if (isMaxStage) {
        // The button's DeInit asks the current hero whether it is at its maximum level, so it must
        // run before that hero is retired. For a maximum-level hero it leaves the object alive,
        // which lets the panel be shown below.
        if (TowerUpgradeButton* button = upgradeButton.Get()) button->DeInit();
        std::string next = h->GetNextLevelHeroId();
        if (next.empty()) {
            if (TowerUpgradeButton* button = upgradeButton.Get()) button->SetActiveMaxPanel(true);
        } else {
            // The next hero must exist before the old one goes: the gold is already paid.
            Hero* promoted = ServicesManager::Instance->Get<CharacterManager>()->Create(next);
            if (!promoted) {
                eng::Log::Error("Hero \"" + h->ID() + "\" is promoted to \"" + next +
                                "\", which the catalogue lacks; the hero stays");
            } else {
                // The old hero goes and its record is cleared before SetHero, so the promoted one
                // starts at stage 0 rather than inheriting the last stage.
                h->DeInit();
                data->hero = nullptr;
                SetHero(promoted);
                replaced = true;
            }
        }
    }
    // SetHero has already set the health for a promoted hero; a hero that stays needs it taken
    // again after the upgrade.
    if (!replaced)
        if (HealthComponent* hc = health.Get(); hc && hero) hc->Set(hero->GetHealth());
    SetTutorialFinished("upgradeHero");
    Show(chooseTutorial, false);
    Show(upgradeTutorial, false);
    Show(tutorialBackground, false);
    SaveProfile();
}

void TowerItem::OnTowerDestroy() {
    // Listeners hear of the fall before DeInit clears this event and destroys the object.
    onTowerDestroy.Invoke(this);
    DeInit();
}

void TowerItem::OnGameStart() {
    if (eng::Transform* c = buyButtonContainer.Get()) c->GetGameObject().SetActive(false);
    if (eng::Transform* c = upgradeButtonContainer.Get()) c->GetGameObject().SetActive(false);
}

void TowerItem::OnDealDamage(eng::Transform* target, float dealedDamage) { onDealDamage.Invoke(this, target, dealedDamage); }

// Any nonzero shield shows the effect and exactly zero hides it; the maximum plays no part.
void TowerItem::OnShieldChanged(float current, float) { Show(shieldEffect, current != 0); }

eng::Vec2 TowerItem::Position() const {
    // Follows the model, so during a drag this is the dragged place and not the tower's resting
    // one.
    eng::Vec3 p = model ? model->GetTransform().Position() : GetTransform().Position();
    return {p.x, p.y};
}

float TowerItem::SlotHeight() const { return collider ? collider->Size().y : 1.0f; }

bool TowerItem::CanDrag() const { return !(levelManager && levelManager->InProgress()); }

eng::Vec3 TowerItem::GetMouseWorldPosition() const { return eng::Input::PointerWorldPosition(); }

void TowerItem::OnPointerDown(eng::Vec2) {
    if (!CanDrag()) return;
    isDragging = true;
    // Raised relative to the current order, so the release must take exactly one back or the order
    // would drift with each drag.
    if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(g->SortingOrder() + 1);
    if (Hero* h = hero.Get()) h->SetOrderLayerAsFirst();
    if (eng::GameObject* m = model.Get()) {
        m->GetTransform().SetLocalScale(modelStartScale * 1.3f);
        // Keeps the grabbed point under the pointer: a model at x 2 pressed at x 1.5 gives an
        // offset of 0.5, so moving the pointer to 4 puts the model at 4.5.
        offset = m->GetTransform().Position() - GetMouseWorldPosition();
    }
    Show(selectedGlow, true);
    Show(emptyGlow, true);
    Show(shopPanel, false);
    onDragStart.Invoke(this);
}

void TowerItem::OnPointerDrag(eng::Vec2) {
    if (!isDragging) return;
    if (eng::GameObject* m = model.Get()) m->GetTransform().SetPosition(GetMouseWorldPosition() + offset);
    if (eng::GameObject* glow = emptyGlow.Get()) {
        float h = SlotHeight();
        float y = GetTransform().LocalPosition().y;
        eng::Vec3 lp = glow->GetTransform().LocalPosition();
        // Works out to towerPosition * h - y, the distance from the tower's own y to its slot.
        // With position 2, h 1.5 and y 2.25 it is (2 - 1.5) * 1.5 = 0.75, and 2.25 + 0.75 = 3, the
        // height of slot 2.
        glow->GetTransform().SetLocalPosition(eng::Vec3(lp.x, (static_cast<float>(towerPosition) - y / h) * h, 0));
    }
    onDrag.Invoke(this);
}

void TowerItem::OnPointerUp(eng::Vec2) {
    // A release without a drag (the press was refused) does nothing else.
    bool wasDragging = isDragging;
    // Cleared before onDragEnd, so listeners that ask IsDragging already see false.
    isDragging = false;
    if (!wasDragging) return;
    if (!CanDrag()) {
        // A level started during the drag: the looks go back, the column is not asked to act.
        if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(g->SortingOrder() - 1);
        if (Hero* h = hero.Get()) h->SetOrderLayerAsNormal();
        if (eng::GameObject* m = model.Get()) {
            m->GetTransform().SetLocalScale(modelStartScale);
            m->GetTransform().SetLocalPosition(eng::Vec3(0, 0, 0));
        }
        Show(selectedGlow, false);
        Show(emptyGlow, false);
        return;
    }
    if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(g->SortingOrder() - 1);
    if (Hero* h = hero.Get()) h->SetOrderLayerAsNormal();
    // The model returns to its local origin before onDragEnd, so listeners reading Position get
    // the resting place, not the drop point.
    if (eng::GameObject* m = model.Get()) {
        m->GetTransform().SetLocalScale(modelStartScale);
        m->GetTransform().SetLocalPosition(eng::Vec3(0, 0, 0));
    }
    onDragEnd.Invoke(this);
    Show(selectedGlow, false);
    Show(emptyGlow, false);
    Show(shopPanel, true);
    // Until the replace hint has been shown the tower keeps its current layer, so an earlier hint
    // that is still open is not moved off the tutorial layer.
    if (IsTutorialFinished("showReplace")) SetTutorialGroup(false);
}

void TowerItem::SaveProfile() {
    if (playerManager) playerManager->Save();
}

void TowerItem::SetTutorialFinished(const std::string& key) {
    if (playerManager) playerManager->SetTutorial(key, true);
}

bool TowerItem::IsTutorialFinished(const std::string& key) const {
    return playerManager && playerManager->IsTutorialFinished(key);
}
