#include "ui/easy_animation_template_method.h"

#include <algorithm>

namespace sudoku {

void EsayAnimationTemplateMethod::Play() {
  if (isPlaying || !widget() || !widget()->activeInHierarchy()) return;
  TemplateMethod();
}

void EsayAnimationTemplateMethod::rPlay() {
  Rese();
  Play();
}

void EsayAnimationTemplateMethod::Stop() {
  if (!isPlaying) return;
  plat::Scheduler::Get().StopRoutine(routine_);
  routine_ = 0;
  play_end();
}

EsayAnimationTemplateMethod::ListenerId EsayAnimationTemplateMethod::addListener(Action e, PlayActionType type) {
  ListenerId id = nextListener_++;
  (type == PlayActionType::On_Start ? start_Actions : end_Actions).emplace_back(id, std::move(e));
  return id;
}

void EsayAnimationTemplateMethod::removeListener(ListenerId e, PlayActionType type) {
  auto& list = type == PlayActionType::On_Start ? start_Actions : end_Actions;
  if (list.empty()) return;
  std::erase_if(list, [e](const auto& entry) { return entry.first == e; });
}

void EsayAnimationTemplateMethod::OnEnable() {
  if (!isInit) {
    initAction();
    Easy_Animation_Awake();
    isInit = true;
  }
  if (isAutoPlay) Play();
}

void EsayAnimationTemplateMethod::OnDisable() {
  if (isPlaying) {
    plat::Scheduler::Get().StopRoutine(routine_);
    routine_ = 0;
    play_end();
  }
  Rese();
}

void EsayAnimationTemplateMethod::Rese() {
  // Before the first activation nothing was recorded: leave the widget as it is.
  if (!isInit || !widget()) return;
  widget()->SetLocalScale(initScale);
  // initRotation: widgets carry no rotation.
  widget()->SetLocalPosition(initPostion);
}

void EsayAnimationTemplateMethod::initAction() {
  initPostion = widget()->localPosition();
  initRotation = Quaternion{};
  initScale = widget()->localScale();
}

void EsayAnimationTemplateMethod::TemplateMethod() {
  isPlaying = true;
  CallAll(start_Actions);
  if (!isPlaying) return;  // a start action stopped it
  routine_ = plat::Scheduler::Get().StartRoutine(this, Drive(), "EsayAnimationDrive");
}

void EsayAnimationTemplateMethod::play_end() {
  if (isBack) {
    animationNowTime = 0;
    PrimitiveOperation_UpDate(0);
  } else {
    animationNowTime = animationTime;
    PrimitiveOperation_UpDate(1);
  }
  isPlaying = false;
  CallAll(end_Actions);
}

float EsayAnimationTemplateMethod::Progress(float time) const {
  if (ead) return ead->getProgress(time);
  return EaseAction::GetEaseAction(easetype, std::clamp(time, 0.0f, 1.0f));
}

void EsayAnimationTemplateMethod::MakeDrive() {
  ead = std::make_unique<EaseAinmationDrive>(1.0f, 0.0f, 1.0f, easetype);
}

bool EsayAnimationTemplateMethod::BeginRun() {
  PrimitiveOperation_Start();
  playSpeed = 1;
  animationNowTime = 0;
  PrimitiveOperation_UpDate(0);
  return Tail();
}

bool EsayAnimationTemplateMethod::Tail() {
  float t = animationTime > 0 ? animationNowTime / animationTime : 1.0f;
  return PrimitiveOperation_UpDate(t);
}

// One step per frame: a frame wait begun inside a frame (a button handler, an update) ends on
// the next frame, so a run lasts the same number of frames wherever Play is called from.
plat::Routine EsayAnimationTemplateMethod::Drive() {
  bool running = BeginRun();
  for (;;) {
    while (running) {
      co_await plat::NextFrame{};
      animationNowTime += playSpeed * kStep;
      bool atEnd = false;
      if (isBack && widget()->activeInHierarchy()) {
        if (playSpeed > 0 && animationNowTime >= animationTime) {
          animationNowTime = animationTime - 0.01f;  // turn back
          playSpeed = -1;
        } else if (playSpeed == -1 && animationNowTime <= 0) {
          animationNowTime = 0;
          atEnd = true;
        }
      } else if (playSpeed <= 0) {
        playSpeed = 1;
      }
      if (atEnd || animationNowTime >= animationTime) break;
      running = Tail();
    }
    // The end step comes one frame later.
    co_await plat::NextFrame{};
    if (isLoop) {
      running = BeginRun();  // a new run: no start actions, no end step
      continue;
    }
    play_end();
    co_await plat::NextFrame{};
    co_return;
  }
}

void EsayAnimationTemplateMethod::CallAll(const std::vector<std::pair<ListenerId, Action>>& list) {
  auto copy = list;  // a listener may add or remove listeners
  for (auto& [id, fn] : copy)
    if (fn) fn();
}

}  // namespace sudoku
