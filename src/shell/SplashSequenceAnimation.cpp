// The endless splash sequence.
#include "shell/SplashSequenceAnimation.h"

#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

void SplashSequenceAnimation::Start() {
  StartCoroutine(Sequence());
}

engine::Routine SplashSequenceAnimation::Sequence() {
  for (;;) {
    // Collected again every round, so animators added or removed meanwhile take part from the next one.
    std::vector<engine::Handle<engine::Animator>> animators;
    for (engine::Animator* animator : gameObject().GetComponentsInChildren<engine::Animator>()) {
      animators.emplace_back(animator);
    }
    for (const engine::Handle<engine::Animator>& animator : animators) {
      if (animator) {
        animator->SetTrigger("DoSplashAnimation");
      }
      co_await engine::WaitForSeconds(WaitInBetween);
    }
    co_await engine::WaitForSeconds(WaitInEnd);
  }
}
