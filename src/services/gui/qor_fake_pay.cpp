/*
 * Simulates purchases and gift codes with on-screen buttons and web requests in place of the
 * channel SDK. Two JSON assets steer it: one selects the simulator when the factory creates the
 * payment service, the other holds the gift codes and the mail's texts. A purchase builds a screen
 * whose buttons report a result and then take the screen down; a gift code is looked up and posted
 * without a screen. Web answers can arrive after the simulator is gone, so the callbacks share a
 * flag and test it before they touch the object.
 */
#include "services/gui/qor_fake_pay.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/standalone_input_module.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/layout/canvas_scaler.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/guid.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/web/web_request.h"

namespace qor {

namespace {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json;

QorLogTags Tags() { return {"QOR", "Pay"}; }

// Does not return an empty handle: without resources, without the asset, or after an EngineError
// while loading, the caller gets a default-constructed T. SimulatorChosen and RedeemCode rely on
// this and use the result unchecked.
template <class T>
engine::Handle<T> LoadAsset(const char* name) {
    engine::Handle<T> loaded;
    try {
        if (engine::Resources* resources = engine::Resources::current()) loaded = resources->Load<T>(name);
    } catch (const engine::EngineError& e) {
        QorLogger::Error(Tags(), "Settings '{0}' refused: {1} The defaults are used.", name, e.what());
        loaded = nullptr;
    }
    return loaded ? loaded : engine::Handle<T>::Make();
}

json ParseObject(std::span<const std::uint8_t> bytes, const char* name) {
    // The last argument turns off the JSON library's own exceptions. Broken text yields a
    // discarded value instead, so it ends in the same FormatError as a list or a number at the top
    // level.
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw FormatError(std::string(name) + ": not a JSON object.");
    }
    return root;
}

// Being noreturn, it lets the checks below go straight on to read the value without an else
// branch.
[[noreturn]] void Refuse(const char* name, const std::string& field, const char* expected) {
    throw FormatError(std::string(name) + ": field '" + field + "' is not " + expected + ".");
}

std::string TextOf(const json& v, const char* name, const std::string& field) {
    if (!v.is_string()) Refuse(name, field, "a text");
    return v.get<std::string>();
}

std::int32_t Int32(const json& v, const char* name, const std::string& field) {
    // Numbers written with a fraction, such as 3.0, are refused too. The value is read in 64 bits
    // before the range test, so 2147483648 is refused instead of turning negative.
    if (!v.is_number_integer()) Refuse(name, field, "an integer");
    const auto value = v.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) Refuse(name, field, "a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

// Gives each child a RectTransform, which Rect below dereferences without a check. The child is
// made in the parent's scene, not in whichever scene is active.
engine::Handle<engine::GameObject> Child(const engine::Handle<engine::GameObject>& parent, const std::string& name) {
    auto go = parent->scene().CreateObject(name);
    go->AddComponent<engine::RectTransform>();
    go->transform().SetParent(&parent->transform(), false);
    return go;
}

engine::RectTransform& Rect(const engine::Handle<engine::GameObject>& go) {
    return *go->GetComponent<engine::RectTransform>();
}

}  // namespace

void QorFakeRedeemCodeSettings::Read(std::span<const std::uint8_t> bytes) {
    const json root = ParseObject(bytes, assetName);
    // Everything is read into a temporary and moved over at the end, so a refused field leaves the
    // present settings untouched. A key missing from the file gets its default, not the value held
    // before; unknown keys are ignored.
    QorFakeRedeemCodeSettings read;
    for (const auto& [key, value] : root.items()) {
        if (key == "notifyUrl") {
            read.notifyUrl = TextOf(value, assetName, key);
        } else if (key == "mailTitle") {
            read.mailTitle = TextOf(value, assetName, key);
        } else if (key == "mailContent") {
            read.mailContent = TextOf(value, assetName, key);
        } else if (key == "mailDuration") {
            read.mailDuration = Int32(value, assetName, key);
        } else if (key == "codes") {
            if (!value.is_array()) Refuse(assetName, key, "a list");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const json& entry = value[i];
                // The path built here goes into the error text: a bad count in the third item of
                // the first code is named codes[0].items[2].itemCount.
                const std::string at = "codes[" + std::to_string(i) + "]";
                if (!entry.is_object()) Refuse(assetName, at, "an object");
                QorFakeRedeemCode code;
                // A missing "code" is read as null and refused like a value that is no text, while
                // a missing "items" counts as an empty list, giving a code without attachments.
                code.code = TextOf(entry.value("code", json()), assetName, at + ".code");
                const json items = entry.value("items", json::array());
                if (!items.is_array()) Refuse(assetName, at + ".items", "a list");
                for (std::size_t k = 0; k < items.size(); ++k) {
                    const std::string itemAt = at + ".items[" + std::to_string(k) + "]";
                    if (!items[k].is_object()) Refuse(assetName, itemAt, "an object");
                    code.items.push_back(
                        {TextOf(items[k].value("itemId", json()), assetName, itemAt + ".itemId"),
                         Int32(items[k].value("itemCount", json()), assetName, itemAt + ".itemCount")});
                }
                read.codes.push_back(std::move(code));
            }
        }
    }
    notifyUrl = std::move(read.notifyUrl);
    mailTitle = std::move(read.mailTitle);
    mailContent = std::move(read.mailContent);
    mailDuration = read.mailDuration;
    codes = std::move(read.codes);
}

engine::Handle<QorFakeRedeemCodeSettings> QorFakeRedeemCodeSettings::instance() {
    static engine::Handle<QorFakeRedeemCodeSettings> loaded;
    // Defaults are kept as well: if loading failed the first time, later calls return the same
    // default settings until that object is destroyed.
    if (!loaded || loaded->destroyed()) loaded = LoadAsset<QorFakeRedeemCodeSettings>(assetName);
    return loaded;
}

const QorFakeRedeemCode* QorFakeRedeemCodeSettings::GetCode(const std::string& code) const {
    // Compares exactly, including upper and lower case. The pointer leads into codes, so a later
    // Read, which replaces the list, ends it too.
    for (const QorFakeRedeemCode& entry : codes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

void QorPaySettings::Read(std::span<const std::uint8_t> bytes) {
    const json root = ParseObject(bytes, assetName);
    // Unlike the gift-code settings, a missing key keeps the present value. 1 or "true" is
    // refused; only a JSON boolean passes.
    if (const auto found = root.find("simulator"); found != root.end()) {
        if (!found->is_boolean()) Refuse(assetName, "simulator", "a boolean");
        simulator = found->get<bool>();
    }
}

// Asks the resources on each call and keeps no copy. Without the asset the default, false, selects
// the channel SDK.
bool QorPaySettings::SimulatorChosen() { return LoadAsset<QorPaySettings>(assetName)->simulator; }

std::string QorFakePay::PurchaseBody(const QorPayParam& p) {
    // The ordered type writes members in the order they are assigned, where the plain one would
    // sort them by name; moving a line here changes the text that is sent.
    ordered body;
    body["productId"] = p.productId;
    body["productName"] = p.productName;
    body["productDesc"] = p.productDesc;
    body["price"] = p.price;
    body["roleId"] = p.roleId;
    body["roleName"] = p.roleName;
    body["roleLevel"] = p.roleLevel;
    body["payNotifyUrl"] = p.payNotifyUrl;
    body["orderId"] = p.orderId;
    body["extension"] = p.extension;
    return body.dump();
}

std::string QorFakePay::MailBody(const std::string& uid, const QorFakeRedeemCodeSettings& settings,
                                 std::int32_t serverId, std::int64_t roleId, const QorFakeRedeemCode& code) {
    ordered body;
    body["uid"] = uid;
    // An unset title or content is sent as null, not left out. Attachments are likewise present in
    // each body, as an empty list when the code has no items.
    body["title"] = settings.mailTitle ? ordered(*settings.mailTitle) : ordered();
    body["content"] = settings.mailContent ? ordered(*settings.mailContent) : ordered();
    body["serverId"] = serverId;
    body["roleId"] = roleId;
    body["duration"] = settings.mailDuration;
    ordered attachments = ordered::array();
    for (const QorFakeRedeemCodeItem& item : code.items) {
        ordered entry;
        entry["id"] = item.itemId;
        entry["count"] = item.itemCount;
        attachments.push_back(std::move(entry));
    }
    body["attachments"] = std::move(attachments);
    return body.dump();
}

// Lowering the flag comes first: callbacks of requests still out hold this object's address and
// return as soon as they see it.
QorFakePay::~QorFakePay() {
    *alive_ = false;
    while (!screens_.empty()) Clear(screens_.front());
}

void QorFakePay::Pay(const QorPayParam& param) {
    engine::Scene* scene = engine::Scene::active();
    // Here the failure is reported before Pay returns, and no screen is added.
    if (scene == nullptr) {
        QorLogger::Error(Tags(), "No scene for the payment screen; the purchase fails.");
        Failed(param);
        return;
    }
    // The game's input stops while a screen is up: its event system's object.
    if (!inputModuleObject_) {
        // Must run before the screen's own event system is created below, or that one could be
        // found instead. For the same reason a second purchase keeps the object already held and
        // does not look again.
        if (EventSystem* game = EventSystem::current()) {
            inputModuleObject_ = game->gameObject().handle();
            inputModuleObject_->SetActive(false);
        }
    }
    auto screen = std::make_shared<Screen>();
    screen->eventSystem = scene->CreateObject("EventSystem");
    screen->eventSystem->AddComponent<EventSystem>();
    screen->eventSystem->AddComponent<StandaloneInputModule>();
    screen->canvas = scene->CreateObject("Canvas");
    // The headless engine does not drive an overlay canvas's rectangle: the
    // screen's own covers the screen, so taps land where the buttons show.
    auto rect = screen->canvas->AddComponent<engine::RectTransform>();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    rect->SetSizeDelta({width, height});
    // Places the canvas at the middle of the screen: 1920 by 1080 gives the position (960, 540).
    // The size is read once, when this screen is built.
    rect->SetAnchoredPosition({width / 2.0f, height / 2.0f});
    auto canvas = screen->canvas->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    screen->canvas->AddComponent<CanvasScaler>()->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    screen->canvas->AddComponent<GraphicRaycaster>();

    auto panel = Child(screen->canvas, "Panel");
    panel->AddComponent<Image>()->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 0.35f});
    // Anchors in opposite corners with a zero size delta stretch the panel over its whole parent.
    Rect(panel).SetAnchorMin({0.0f, 0.0f});
    Rect(panel).SetAnchorMax({1.0f, 1.0f});
    Rect(panel).SetSizeDelta({0.0f, 0.0f});
    Rect(panel).SetAnchoredPosition({0.0f, 0.0f});

    std::weak_ptr<Screen> weak = screen;
    std::weak_ptr<bool> alive = alive_;
    // Holds the screen weakly, since the screen holds the canvas, the canvas its buttons, and the
    // buttons this callback; a strong pointer would close that ring and keep all of them alive.
    // The flag is tested before this is used.
    const auto clear = [this, weak, alive] {
        if (alive.expired() || !*alive.lock()) return;
        if (auto s = weak.lock()) Clear(s);
    };
    // With steps of 35 and buttons 30 high, 5 units stay free between neighbours. Each action
    // copies param, because a click comes long after the caller's reference may have ended.
    // Success is handed the clearing step to run after the web answer; the other two report and
    // clear at once.
    const struct {
        const char* name;
        float y;
        std::function<void()> action;
    } buttons[] = {
        {"Success", 35.0f, [this, param, clear] { Success(param, clear); }},
        {"Failed", 0.0f,
         [this, param, clear] {
             Failed(param);
             clear();
         }},
        {"Cancel", -35.0f,
         [this, param, clear] {
             Cancel(param);
             clear();
         }},
    };
    for (const auto& b : buttons) {
        auto go = Child(screen->canvas, b.name);
        go->AddComponent<Image>();
        auto button = go->AddComponent<QorGuiButton>();
        Rect(go).SetSizeDelta({160.0f, 30.0f});
        Rect(go).SetAnchoredPosition({0.0f, b.y});
        auto label = Child(go, "Text");
        auto text = label->AddComponent<Text>();
        text->AssignDefaultFont();
        text->SetText(b.name);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        Rect(label).SetSizeDelta({160.0f, 30.0f});
        // A click acts once: a second tap while the notification is out does nothing.
        auto once = std::make_shared<bool>(false);
        // The action is copied because the buttons array ends with Pay. The flag is shared so that
        // copies of this callback see the same state.
        button->onClick().push_back([action = b.action, once] {
            if (*once) return;
            *once = true;
            action();
        });
    }
    // From here the list is what keeps the screen alive; the button actions can lock their weak
    // pointer only while it does.
    screens_.push_back(std::move(screen));
}

void QorFakePay::Clear(const std::shared_ptr<Screen>& screen) {
    // A screen already off the list is ignored, so a second clear of it does nothing.
    const auto found = std::find(screens_.begin(), screens_.end(), screen);
    if (found == screens_.end()) return;
    screens_.erase(found);
    for (const auto& go : {screen->canvas, screen->eventSystem}) {
        if (go && !go->destroyed()) engine::Destroy(go);
    }
    // The first screen cleared gives the game its input back.
    if (inputModuleObject_) {
        // The handle is emptied even if the game's object was destroyed meanwhile, so the next
        // purchase looks for the current event system afresh.
        if (!inputModuleObject_->destroyed()) inputModuleObject_->SetActive(true);
        inputModuleObject_ = nullptr;
    }
}

// Both an answer and an exception end in finish, which reports first and runs the follow-up
// second; listeners therefore get the result while the screen is still up.
void QorFakePay::Success(const QorPayParam& param, std::function<void()> after) {
    std::weak_ptr<bool> alive = alive_;
    const auto finish = [this, alive, after](bool succeeded) {
        // An expired pointer means the simulator is gone, a false flag that its destructor has
        // begun. Either way the answer is dropped, because the next line uses this.
        if (alive.expired() || !*alive.lock()) return;
        OnPayResult.Invoke(QorPayStatusResult{succeeded ? QorPayResult::Status::Success : QorPayResult::Status::Fail});
        if (after) after();
    };
    std::shared_ptr<engine::WebRequest> request;
    try {
        request = engine::WebRequest::Create(param.payNotifyUrl, "POST");
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetBody(PurchaseBody(param));
        request->SetTimeout(std::chrono::seconds(kTimeoutSeconds));
        // Added before Send, so that an answer cannot come before there is a handler for it.
        request->completed.Add([finish](engine::WebRequest& done) { finish(done.succeeded()); });
        request->Send();
    } catch (const engine::EngineError& e) {
        QorLogger::Warning(Tags(), "Purchase notification to '{0}' failed: {1}", param.payNotifyUrl, e.what());
        // An address or request the engine refuses counts as a failed purchase and still takes the
        // screen down, just as an unsuccessful answer does.
        finish(false);
    }
}

void QorFakePay::Failed(const QorPayParam&) { OnPayResult.Invoke(QorPayStatusResult{QorPayResult::Status::Fail}); }

void QorFakePay::Cancel(const QorPayParam&) { OnPayResult.Invoke(QorPayStatusResult{QorPayResult::Status::Cancel}); }

void QorFakePay::RedeemCode(const QorRedeemCodeParam& param) {
    const engine::Handle<QorFakeRedeemCodeSettings> settings = QorFakeRedeemCodeSettings::instance();
    // Captures this without protection, so the web callback below has to test the alive flag
    // before calling it.
    const auto report = [this](std::int32_t code, QorEventString message) {
        OnRedeemCodeResult.Invoke(QorRedeemCodeResult{code, std::move(message)});
    };
    const std::optional<std::int32_t> serverId = QorParseInt32(param.serverID.value_or(""));
    const std::optional<std::int64_t> roleId = QorParseInt64(param.roleID.value_or(""));
    // The ids are checked before the code is looked up. If both are bad only serverId is named,
    // and an unknown code with a bad id is reported as the bad id.
    if (!serverId || !roleId) {
        report(0, std::string(!serverId ? "serverId" : "roleId") + " is not an integer");
        return;
    }
    const QorFakeRedeemCode* code = settings->GetCode(param.code.value_or(""));
    if (code == nullptr) {
        // An unknown code gives result 0 without a message, which tells it apart from the other
        // refusals made here, as those carry a text.
        report(0, std::nullopt);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    try {
        auto request = engine::WebRequest::Create(settings->notifyUrl.value_or(""), "POST");
        request->SetRequestHeader("Content-Type", "application/json");
        // The settings and the found code are used up in building the body. The callback captures
        // neither, so they need not outlive the request.
        request->SetBody(MailBody(engine::Guid::NewGuid(), *settings, *serverId, *roleId, *code));
        request->SetTimeout(std::chrono::seconds(kTimeoutSeconds));
        request->completed.Add([report, alive](engine::WebRequest& done) {
            if (alive.expired() || !*alive.lock()) return;
            if (!done.succeeded()) {
                // For a failed request the response code takes the place of the server's own
                // result code, with the request's error as the message.
                report(static_cast<std::int32_t>(done.responseCode()), done.error());
                return;
            }
            const json answer = json::parse(done.bytes().begin(), done.bytes().end(), nullptr, false);
            const auto answerCode = answer.is_object() ? answer.find("code") : answer.end();
            const auto answerMessage = answer.is_object() ? answer.find("message") : answer.end();
            // The order of the tests matters: each iterator is compared with the end before it is
            // dereferenced. Text that is not JSON was parsed without an exception and fails the
            // first test.
            if (!answer.is_object() || answerCode == answer.end() || !answerCode->is_number_integer() ||
                answerMessage == answer.end() || !answerMessage->is_string()) {
                report(0, std::string("the answer is not {code, message}"));
                return;
            }
            report(static_cast<std::int32_t>(answerCode->get<std::int64_t>()), answerMessage->get<std::string>());
        });
        request->Send();
    } catch (const engine::EngineError& e) {
        report(0, std::string(e.what()));
    }
}

std::unique_ptr<QorRunPart> QorSelectedPayFactory::Create() {
    // The choice is made anew for each service created; one already created keeps its
    // implementation.
    if (QorPaySettings::SimulatorChosen()) return std::make_unique<QorPay<QorFakePay>>();
    return std::make_unique<QorPay<QorChannelSdkPay>>();
}

}  // namespace qor
