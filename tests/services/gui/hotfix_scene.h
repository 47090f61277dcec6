#pragma once
// The update scene as content lays it out, made in code: a text per part, the
// buttons of each tip, the error tip's content "Failed: {0}".
#include "gui/controls/qor_gui_slider.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "services/gui/qor_new_hotfix_manager.h"

namespace qor::test {

struct HotfixScene {
    explicit HotfixScene(engine::HostLoop& loop) : scene("Hotfix", &loop) {
        auto text = [this](const char* name, const std::string& value = {}) {
            auto t = scene.CreateObject(name)->AddComponent<Text>();
            t->SetText(value);
            return t;
        };
        auto button = [this](const char* name) { return scene.CreateObject(name)->AddComponent<QorGuiButton>(); };
        auto barObject = scene.CreateObject("bar");
        barObject->SetActive(false);
        bar = barObject->AddComponent<QorHotfixLoadingBar>();
        bar->check = text("check");
        bar->down = text("down");
        bar->install = text("install");
        bar->pvText = text("pvText");
        bar->iconText = text("iconText");
        bar->sizeText = text("sizeText");
        bar->slider = scene.CreateObject("slider")->AddComponent<QorGuiSlider>();
        auto tipObject = scene.CreateObject("tip");
        tipObject->SetActive(false);
        tip = tipObject->AddComponent<QorHotfixDownTipWindow>();
        tip->leftButton = button("cancel");
        tip->rightButton = button("confirm");
        tip->sizeText = text("size");
        tip->viaNote = scene.CreateObject("via");
        tip->localNote = scene.CreateObject("local");
        auto errorObject = scene.CreateObject("error");
        errorObject->SetActive(false);
        errorTip = errorObject->AddComponent<QorHotfixTipWindow>();
        errorTip->leftButton = button("quit");
        errorTip->rightButton = button("retry");
        errorTip->content = text("message", "Failed: {0}");
        auto pvObject = scene.CreateObject("pv");
        pvObject->SetActive(false);
        pv = pvObject->AddComponent<QorHotfixPVPlayer>();
        auto uiObject = scene.CreateObject("ui");
        ui = uiObject->AddComponent<QorHotfixUIManager>();
        ui->languageKey = "Japanese";
        ui->loadingBar = bar;
        ui->downTipWindow = tip;
        ui->errorTipWindow = errorTip;
        ui->pvPlayer = pv;
        ui->button_pv = button("pvButton");
        auto managerObject = scene.CreateObject("manager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<QorNewHotfixManager>();
        manager->uiManager = ui;
        managerObject->SetActive(true);
    }
    engine::Scene scene;
    engine::Handle<QorHotfixLoadingBar> bar;
    engine::Handle<QorHotfixDownTipWindow> tip;
    engine::Handle<QorHotfixTipWindow> errorTip;
    engine::Handle<QorHotfixPVPlayer> pv;
    engine::Handle<QorHotfixUIManager> ui;
    engine::Handle<QorNewHotfixManager> manager;
};

}  // namespace qor::test
