// A one-value input of the inference runtime (shape 1 × 1 × 1 × 1), released by its owner after the run.
#pragma once

namespace engine {

class InferenceTensor {
 public:
  explicit InferenceTensor(float value) : value_(value) {}

  float Value() const { return value_; }
  // Frees the value; a released tensor can no longer be fed to a worker.
  void Dispose() { disposed_ = true; }
  bool Disposed() const { return disposed_; }

 private:
  float value_;
  bool disposed_ = false;
};

}  // namespace engine
