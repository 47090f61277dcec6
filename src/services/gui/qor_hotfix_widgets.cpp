/*
 * Shows the progress of a hotfix on a loading bar, in tip windows and over a movie. The hotfix
 * code switches a widget to a stage and then feeds it byte counts or a fraction; the widgets
 * decide what is visible and how it reads. Parts are optional handles, and a missing one is
 * skipped. The bar and the movie player each keep their own progress meter, which limits how often
 * the size texts change and works out the speed between two changes.
 */
#include "services/gui/qor_hotfix_widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/util/format.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/io/shipped_files.h"
#include "services/gui/qor_new_hotfix_manager.h"

namespace qor {
namespace {

constexpr double kMiB = 1048576.0;

// Without a host loop the time stays at 0, so speeds then come out as 0 once a first sample is
// taken at that time.
float Now() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().realtimeSinceStartup() : 0.0f;
}

template <class C>
void SetShown(const engine::Handle<C>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// The object above the part's own: the frame a text sits in.
template <class C>
void SetParentShown(const engine::Handle<C>& part, bool shown) {
    if (!part) return;
    engine::Transform* parent = part->transform().parent();
    if (parent != nullptr) parent->gameObject().SetActive(shown);
}

void SetText(const engine::Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Percent(double fraction) { return Format("{0:P}", fraction); }

// Downloads of files larger than the whole update never come, but a total of 0 does.
double Fraction(std::int64_t size, std::int64_t total) {
    return total != 0 ? static_cast<double>(size) / static_cast<double>(total) : 0.0;
}

}  // namespace

void QorHotfixProgressText::Restart(float now) {
    speed_ = 0;
    lastSize_ = 0;
    // Dates the last sample two seconds back, so the first speed has a sensible time to divide by:
    // 4194304 bytes reported right after a restart read as 2MB per second, not as a division by
    // zero.
    lastTime_ = now - 2.0f;
}

std::string QorHotfixProgressText::SpeedText(std::int64_t bytesPerSecond) {
    // Whole units, rounded down: 1023 bytes give 0KB, 1536 give 1KB and 1048575 give 1023KB. A
    // negative speed, when the size has shrunk, also ends here as 0KB.
    if (bytesPerSecond < 1024) return "0KB";
    if (bytesPerSecond < 1048576) return std::to_string(bytesPerSecond / 1024) + "KB";
    return std::to_string(bytesPerSecond / 1024 / 1024) + "MB";
}

std::string QorHotfixProgressText::SizeText(std::int64_t size, std::int64_t total, float now) {
    // Each call takes a new sample, so the speed is the average since the previous call: 3145728
    // more bytes in 2 seconds give 1572864 per second, shown as 1MB. Calling it without showing
    // the text would distort the next value. With no time passed the speed is 0.
    const float elapsed = now - lastTime_;
    speed_ =
        elapsed > 0.0f ? static_cast<std::int64_t>(std::floor(static_cast<double>(size - lastSize_) / elapsed)) : 0;
    lastSize_ = size;
    lastTime_ = now;
    return Format("{0}/s ({1}/{2})", SpeedText(speed_), Format("{0:0.##}MB", static_cast<double>(size) / kMiB),
                  Format("{0:0.##}MB", static_cast<double>(total) / kMiB));
}

void QorHotfixLoadingBar::RemapReferences(const engine::ObjectRemap& remap) {
    remap(check);
    remap(down);
    remap(install);
    remap(pvText);
    remap(icon);
    remap(iconText);
    remap(slider);
    remap(sizeText);
}

void QorHotfixLoadingBar::OnCreated() {
    // Nothing shows until one of the stage methods below is called.
    for (const auto* t : {&check, &down, &install, &iconText, &sizeText, &pvText}) SetShown(*t, false);
    SetShown(icon, false);
    SetShown(slider, false);
}

void QorHotfixLoadingBar::SetCheck() {
    SetShown(check, true);
    SetShown(icon, true);
    for (const auto* t : {&down, &install, &iconText, &sizeText, &pvText}) SetShown(*t, false);
    SetShown(slider, false);
}

void QorHotfixLoadingBar::SetDown() {
    for (const auto* t : {&down, &iconText, &sizeText}) SetShown(*t, true);
    SetShown(icon, true);
    SetShown(slider, true);
    for (const auto* t : {&check, &install, &pvText}) SetShown(*t, false);
    if (slider) slider->SetNormalizedValue(0.0f);
    // Forgets the size and time of an earlier download, which would otherwise falsify the first
    // speed of this one.
    progress_.Restart(Now());
}

void QorHotfixLoadingBar::SetInstall() {
    for (const auto* t : {&install, &iconText}) SetShown(*t, true);
    SetShown(icon, true);
    SetShown(slider, true);
    // The size text goes away because installing reports only a fraction, no bytes.
    for (const auto* t : {&check, &down, &sizeText}) SetShown(*t, false);
}

// The slider follows each call, while the two texts wait until the meter says they are due;
// immediate is passed on to that decision.
void QorHotfixLoadingBar::UpdateDown(std::int64_t size, std::int64_t total, bool immediate) {
    if (slider) {
        slider->SetMaxValue(static_cast<float>(total));
        slider->SetMinValue(0.0f);
        slider->SetValue(static_cast<float>(size));
    }
    const float now = Now();
    if (!progress_.Due(now, immediate)) return;
    SetText(sizeText, progress_.SizeText(size, total, now));
    SetText(iconText, Percent(Fraction(size, total)));
}

void QorHotfixLoadingBar::UpdateInstall(float fraction) {
    if (slider) {
        // A download leaves the slider's maximum at its byte total, so the range is set back to 0
        // to 1 here.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        slider->SetNormalizedValue(fraction);
    }
    SetText(iconText, Percent(fraction));
}

void QorHotfixTipWindow::RemapReferences(const engine::ObjectRemap& remap) {
    remap(leftButton);
    remap(rightButton);
    remap(content);
    remap(animator);
}

void QorHotfixTipWindow::SetContent(const std::vector<std::string>& arguments) {
    if (!content) return;
    // Formatting twice would lose the placeholders.
    if (!hasAuthored_) {
        // Traced with the authored text "Size {0}": "5MB" and then "7MB" end as "Size 7MB". Read
        // back from the label, the second call would find "Size 5MB" with no place left to fill.
        authored_ = content->text();
        hasAuthored_ = true;
    }
    std::vector<FormatArg> args;
    args.reserve(arguments.size());
    for (const std::string& a : arguments) args.emplace_back(a);
    content->SetText(FormatArgs(authored_, args));
}

void QorHotfixTipWindow::OnStart() {
    // The buttons only pass clicks on, so users subscribe to the window's events and need not know
    // whether a button exists.
    if (leftButton) leftButton->onClick().push_back([this] { OnLeftClick.Invoke(); });
    if (rightButton) rightButton->onClick().push_back([this] { OnRightClick.Invoke(); });
}

void QorHotfixTipWindow::OnEnabled() {
    if (animator) animator->Play(showAni, 0, 0.0f);
}

void QorHotfixDownTipWindow::RemapReferences(const engine::ObjectRemap& remap) {
    // Passes on the inherited handles, which this override would otherwise leave out.
    QorHotfixTipWindow::RemapReferences(remap);
    remap(viaNote);
    remap(localNote);
    remap(sizeText);
}

void QorHotfixDownTipWindow::OnEnabled() {
    QorHotfixTipWindow::OnEnabled();
    // Checked on each enabling, so a window opened again shows the note for the network in use by
    // then.
    ShowNetworkNote();
}

void QorHotfixDownTipWindow::ShowNetworkNote() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return;
    switch (loop->device().internetReachability) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            if (viaNote) viaNote->SetActive(false);
            if (localNote) localNote->SetActive(true);
            break;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            if (viaNote) viaNote->SetActive(true);
            if (localNote) localNote->SetActive(false);
            break;
        // Without a network neither note applies, and both stay as they were.
        case engine::NetworkReachability::NotReachable: break;
    }
}

void QorHotfixDownTipWindow::SetSize(std::int64_t bytes) {
    // The floor of 0.01 keeps small downloads from reading as 0MB: anything below about 10486
    // bytes, even 0, shows as 0.01MB, while 1572864 bytes show as 1.5MB.
    SetText(sizeText, Format("{0:0.##}MB", std::max(static_cast<double>(bytes) / kMiB, 0.01)));
}

void QorHotfixPVPlayer::RemapReferences(const engine::ObjectRemap& remap) {
    remap(button);
    remap(spaceButton);
    remap(controller);
    remap(percentText);
    remap(downloadText);
    remap(prepareText);
}

void QorHotfixPVPlayer::OnCreated() {
    if (!controller) return;
    // Weak: the player holds its controller, whose movie player holds this callback.
    std::weak_ptr<QorHotfixPVPlayer> weak = engine::Handle<QorHotfixPVPlayer>::Of(*this).shared();
    controller->player().AddStatusCallback([weak](media::MovieStatus status) {
        if (const engine::Handle<QorHotfixPVPlayer> self(weak.lock()); self) self->OnStatus(status);
    });
}

void QorHotfixPVPlayer::OnStatus(media::MovieStatus status) {
    engine::Log("Hotfix pv status " + std::to_string(static_cast<int>(status)));
    if (status != media::MovieStatus::Playing || !controller || !controller->target) return;
    const media::MoviePlayer& player = controller->player();
    // A movie without a size says nothing of its shape.
    if (player.movieWidth() <= 0 || player.movieHeight() <= 0) return;
    engine::RectTransform& target = *controller->target;
    const float aspect = static_cast<float>(player.movieWidth()) / static_cast<float>(player.movieHeight());
    // Keeps the width and fits the height to the movie: 1920 by 1080 on a target 1280 wide gives a
    // height of 720. The size test above also keeps a zero out of this division.
    target.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, target.rect().width / aspect);
}

void QorHotfixPVPlayer::OnStart() {
    if (button) {
        button->onClick().push_back([this] { Skip(); });
        // The skip button starts hidden; a click on spaceButton brings it up for a while through
        // ShowSkip.
        button->gameObject().SetActive(false);
    }
    if (spaceButton) spaceButton->onClick().push_back([this] { ShowSkip(); });
}

void QorHotfixPVPlayer::OnEnabled() {
    if (!controller) return;
    media::MoviePlayer& player = controller->player();
    const std::shared_ptr<media::MovieFileBinder>& binder = media::MovieFileBinder::shared();
    // Before the library starts no content folder is bound: the movie is a shipped file.
    const std::string path = QorNewHotfixManager::GetPVUrl();
    if (binder) {
        player.SetFile(binder.get(), path, media::MovieSetMode::New);
    } else {
        player.SetFile(nullptr, (engine::ShippedFiles::root() / path).string(), media::MovieSetMode::New);
    }
    // No movie costs the pictures, never the download.
    if (!player.ReadHeader()) {
        engine::LogWarning(player.lastError());
        return;
    }
    // Only prepares the movie. OnUpdate starts it once the player reports Ready, which may take
    // several frames.
    player.PrepareForRendering();
}

void QorHotfixPVPlayer::OnUpdate() {
    if (!controller) return;
    media::MoviePlayer& player = controller->player();
    if (player.status() == media::MovieStatus::Ready) player.Start();
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Unscaled time lets the movie run on while the game's time is slowed or stopped.
    player.Update(loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0f);
}

void QorHotfixPVPlayer::OnDisabled() {
    if (controller && controller->player().status() != media::MovieStatus::Stop) controller->player().Stop();
}

void QorHotfixPVPlayer::PlayVideo() {
    // Activation is what gets the movie going, by way of OnEnabled and then OnUpdate. If the
    // object is already active, the running movie is not restarted.
    if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
    engine::Log("Hotfix play pv");
}

void QorHotfixPVPlayer::ShowSkip() {
    // A visible button already has its hiding routine under way, so another click neither starts a
    // second one nor extends the time.
    if (!button || button->gameObject().activeSelf()) return;
    button->gameObject().SetActive(true);
    // Copied into the mutable callback, where it survives between steps: the first step sets it
    // and waits dispearTime seconds, the second hides the button and ends the routine.
    bool waited = false;
    hide_ = engine::Routines::instance().Start(*this, [this, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::RoutineWait::WaitForSeconds(dispearTime);
        }
        if (button) button->gameObject().SetActive(false);
        return engine::RoutineWait::Done();
    });
}

void QorHotfixPVPlayer::SetDownActive(bool on) {
    engine::Log(std::string("SetDownActive ") + (on ? "True" : "False"));
    // Hides or shows the frames around the two texts, whereas prepareText is switched by itself.
    SetParentShown(downloadText, on);
    SetParentShown(percentText, on);
    SetShown(prepareText, false);
}

void QorHotfixPVPlayer::UpdateDown(std::int64_t size, std::int64_t total) {
    const float now = Now();
    if (!progress_.Due(now, false)) return;
    SetText(downloadText, progress_.SizeText(size, total, now));
    SetText(percentText, Percent(Fraction(size, total)));
}

void QorHotfixPVPlayer::SetInstallActive(bool on) {
    SetParentShown(downloadText, false);
    // The percent text serves both stages, so it stays up when downloading passes into installing;
    // only the size text gives way to prepareText.
    SetParentShown(percentText, on);
    SetShown(prepareText, on);
}

void QorHotfixPVPlayer::UpdateInstall(float fraction) { SetText(percentText, Percent(fraction)); }

void QorHotfixText::OnStart() {
    engine::Handle<Text> text = gameObject().GetComponent<Text>();
    if (!text) return;
    for (const Language& language : languages) {
        // The key is read once, at start, so a later change of language does not reach this text.
        // With no entry for it the authored text stays; of several entries with the same key the
        // last sets the text, and a font is replaced only where an entry has one.
        if (language.key != QorNewHotfixManager::languageKey) continue;
        text->SetText(language.value);
        if (language.font) text->SetFont(language.font);
    }
}

}  // namespace qor
