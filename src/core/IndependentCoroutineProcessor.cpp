// The runner objects of independent routines.
#include "core/IndependentCoroutineProcessor.h"

#include <utility>

#include "engine/GameObject.h"

void IndependentCoroutineProcessor::StartCoroutineIndependent(engine::Routine routine) {
  engine::GameObject& runner = engine::GameObject::Create("IndependentCoroutineProcessor");
  // The routine is started on the new component, not on the caller, which ties its life to the
  // runner object.
  runner.AddComponent<IndependentCoroutineProcessor>().StartCoroutineInternal(std::move(routine));
}

void IndependentCoroutineProcessor::StartCoroutineInternal(engine::Routine routine) {
  StartCoroutine(RunThenDestroy(std::move(routine)));
}

// Taken by value so that the coroutine frame owns the routine after StartCoroutineInternal has
// returned.
engine::Routine IndependentCoroutineProcessor::RunThenDestroy(engine::Routine routine) {
  co_await std::move(routine);
  engine::Destroy(gameObject());
}
