/*
 * Notices wait in a queue that a per-frame timer works off one at a time. showToast starts the
 * timer if it is not running, onSchedule counts the current notice down and hands the next one to
 * present, and the timer is cancelled once the time is up and the queue is empty. present sets
 * _fTimeLeft, and it reaches zero through the countdown or through the notice's own actions.
 */
#include "game/toast/toastMgr.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"

namespace act = engine::act;
using quillbarrowco::ToastMessageData;

namespace {

constexpr const char* kStepTimer = "toast";
constexpr float kFadeSeconds = 0.25f;
constexpr int kToastZ = 20000;
constexpr float kAboveBanner = 50;
constexpr float kSideMargins = 80;
constexpr engine::Size kPadding{20, 20};
constexpr engine::Rect kInsets{8, 8, 8, 8};

engine::Node* makeToast(const ToastMessageData& toast) {
    LabelEx* label = LabelEx::createCenterSystemFont(kSystemFont, toast.fontSize, toast.text);
    label->setColor(toast.color);
    label->setShadow(kShadow);
    const float room = engine::designSize().width - kSideMargins;
    // Shorter text keeps its own width, so its box is narrower too.
    if (label->width() > room) label->setLineWidth(room);

    auto* box = engine::NineSlice::create("popup_inbox2", kInsets, label->size() + kPadding);
    // Lets the label follow the opacity that present animates on the box alone.
    box->setCascadesOpacity(true);
    box->add(label, box->center());
    return box;
}

}  // namespace

toastMgr::~toastMgr() {
    engine::Scheduler::main().cancelAll(this);
}

void toastMgr::showToast(std::string text, float seconds, engine::Color color) {
    _queToasts.push_back(
        {.text = std::move(text), .color = color, .displayTime = seconds + 2 * kFadeSeconds});

    engine::Scheduler& scheduler = engine::Scheduler::main();
    // A running timer gets to the new entry by itself. Clearing _fTimeLeft at this point would cut
    // short the notice on screen.
    if (scheduler.isScheduled(this, kStepTimer)) return;
    _fTimeLeft = 0;
    scheduler.every(this, kStepTimer, 0, [this](float dt) { onSchedule(dt); });
}

void toastMgr::onSchedule(float dt) {
    if (_fTimeLeft > 0) _fTimeLeft -= dt;
    if (_fTimeLeft > 0) return;
    if (_queToasts.empty()) return engine::Scheduler::main().cancel(this, kStepTimer);

    engine::Scene* scene = engine::director().scene();
    // The notice stays queued, and the next frame tries again.
    if (!scene || scene->children().empty()) return;
    present(_queToasts.front(), *scene);
    // Removed only now, because present works on a reference to the front entry.
    _queToasts.pop_front();
}

void toastMgr::present(const ToastMessageData& toast, engine::Node& scene) {
    // The last notice may have a frame left to go, and its end must not cut this one short.
    if (_pShown) _pShown->removeFromParent();

    const engine::Point position(engine::designSize().width / 2,
                                 UiContext::current().getBannerHeight() + kAboveBanner);
    _pShown = scene.place(makeToast(toast), {.at = position, .z = kToastZ, .opacity = 0});
    // A notice requested for 2 seconds has a displayTime of 2.5, from which the delay gets its 2
    // seconds back.
    _pShown->run({act::fadeIn(kFadeSeconds), act::delay(toast.displayTime - 2 * kFadeSeconds),
                  act::fadeIn(kFadeSeconds), act::call(guard([this] { _fTimeLeft = 0; })),
                  act::removeSelf()});
    _fTimeLeft = toast.displayTime;
}
