// A world with a started profile (PlayerManager over SaveManager, no store: nothing is written)
// and the registry, for the widgets that show and move resources.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"

class ProfileWorld : public ::testing::Test {
protected:
    struct Host : eng::Component {};

    void SetUp() override {
        services.Init();
        services.Register<SaveManager>(&save);
        services.Register<PlayerManager>(&player);
        save.LoadPlayer();
        eng::RoutineHandle init = host.StartRoutine(player.Init([](float, const std::string&) {}));
        for (int i = 0; i < 60 && host.IsRunning(init); ++i) world.StepFrames(1);
        ASSERT_FALSE(host.IsRunning(init));
    }
    void TearDown() override { ServicesManager::Instance = nullptr; }

    // Sets the profile's count of `key` through the profile operations.
    void SetCount(const std::string& key, int count) {
        player.AddResources(key, count - player.GetResourceCount(key));
    }

    ServicesManager services;
    SaveManager save;
    PlayerManager player;
    eng::World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
};
