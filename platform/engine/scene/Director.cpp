/*
 * Runs the stage frame by frame: it changes scenes, slides them, ticks nodes, updates the
 * scheduler and draws. `show` only notes the next scene, and the following `advance` makes the
 * change, so a scene can ask for its successor from its own code. The outgoing scene is held
 * beside the new one until the slide ends. Input is given its roots through a callback, which
 * leaves the scenes out during a change.
 */
#include "engine/scene/Director.h"

#include <cassert>

#include "engine/core/Scheduler.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

Director* currentDirector = nullptr;

}  // namespace

Director& director() {
    assert(currentDirector);
    return *currentDirector;
}

Director* Director::current() {
    return currentDirector;
}

Director::Director(Size frameSize, std::unique_ptr<Device> device)
    : _view(frameSize),
      _renderer(std::move(device)),
      _input([this] { return inputRoots(); }),
      _overlay(Node::create()) {
    assert(!currentDirector);
    currentDirector = this;
    _overlay->enterStage();
}

Director::~Director() {
    clearStage();
    Scheduler::main().clear();
    drainReleasePool();
    // Cleared last, so that code run by the teardown above can still call `director()`.
    currentDirector = nullptr;
}

void Director::show(Scene* scene, Transition transition) {
    if (!scene) return;
    // A scene that is overtaken before it was shown may be the caller.
    if (_next) keepForFrame(_next.get());
    _next = scene;
    _nextTransition = transition;
}

void Director::advance(float seconds) {
    if (_paused) return;
    ++_frameCount;
    if (_next) {
        beginSceneChange();
    } else if (_leaving) {
        advanceTransition(seconds);
    }
    tickNodes(seconds);
    Scheduler::main().update(seconds);
    _input.dropAbsentReceivers();
    drainReleasePool();
}

void Director::beginSceneChange() {
    _input.cancelTouches();
    // Adding the full duration completes a slide that is still under way. The scene that was
    // leaving is dismissed first, so it can be the next one again.
    if (_leaving) advanceTransition(_transition.seconds);
    if (_next.get() == _scene.get()) {
        _next = nullptr;
        return;
    }

    _leaving = std::exchange(_scene, std::exchange(_next, nullptr));
    _transition = _nextTransition;
    _transitionTime = 0;
    // Places both scenes before the new one enters. With a duration of 0 this already dismisses
    // the old one. The very first scene has nothing to replace and appears without a slide.
    if (_leaving) advanceTransition(0);
    _scene->enterStage();
}

void Director::advanceTransition(float seconds) {
    _transitionTime += seconds;
    // Also catches a duration of 0, which would divide by zero below.
    if (_transitionTime >= _transition.seconds) {
        _scene->setPosition({});
        dismiss(_leaving);
        return;
    }
    // Halfway through the time the eased progress is 0.75: from the right on a width of 800, the
    // new scene is at 200 and the old one at -600, always one width apart.
    const float progress = ease::out()(_transitionTime / _transition.seconds);
    const Point entrance(_transition.side * _view.designSize().width, 0);
    _scene->setPosition(entrance * (1 - progress));
    _leaving->setPosition(-entrance * progress);
}

void Director::dismiss(Ref<Scene>& scene) {
    if (!scene) return;
    scene->exitStage();
    scene->stopEverything();
    scene = nullptr;
    drainReleasePool();
}

void Director::clearStage() {
    _input.cancelTouches();
    _overlay->removeChildren();
    dismiss(_leaving);
    dismiss(_scene);
    dismiss(_next);
    drainReleasePool();
}

void Director::tickNodes(float seconds) {
    // Collected before any node ticks, as a tick may change the tree; the references keep removed
    // nodes alive through the loop.
    std::vector<Ref<Node>> active;
    for (Node* root : std::initializer_list<Node*>{_leaving, _scene, _overlay}) {
        if (root) root->collectActive(active);
    }
    for (Node* node : active) node->tick(seconds);
}

// In drawing order, lowest first; input reverses it.
std::vector<Node*> Director::inputRoots() const {
    if (!_scene || isChangingScene()) return {_overlay};
    return {_scene, _overlay};
}

bool Director::draw() {
    return _renderer.paintWindow({{{}, _view.designSize()}, _view.viewport()}, [this] { drawStage(); });
}

Bitmap Director::capture() {
    RenderTarget target(_view.viewport().size(), 1);
    Canvas canvas = target.canvas();
    canvas.area = {{}, _view.designSize()};
    _renderer.paint(canvas, kBlack, [this] { drawStage(); });
    return target.read(_renderer);
}

void Director::drawStage() {
    for (Node* scene : {_leaving.get(), _scene.get()}) {
        if (!scene) continue;
        // What a scene keeps beyond its edges must not show over its neighbour while the two slide.
        _renderer.clipped({scene->position(), _view.designSize()}, [&] { scene->render(_renderer, {}); });
    }
    _overlay->render(_renderer, {});
}

}  // namespace engine
