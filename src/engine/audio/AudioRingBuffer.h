#pragma once
// A fixed ring of float samples between one writer thread (the game loop, which mixes) and one
// reader thread (the audio device's callback). Neither side locks or allocates.

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class AudioRingBuffer {
 public:
  // Holds at least capacity samples (rounded up to a power of two).
  explicit AudioRingBuffer(std::size_t capacity);

  // Writer side: copies up to count samples in; returns how many fitted.
  std::size_t Write(const float* samples, std::size_t count);
  // Reader side: copies up to count samples out; returns how many there were.
  std::size_t Read(float* samples, std::size_t count);

  // Samples waiting to be read.
  std::size_t Available() const;
  // Room left for the writer.
  std::size_t Space() const { return buffer_.size() - Available(); }
  std::size_t Capacity() const { return buffer_.size(); }

 private:
  std::vector<float> buffer_;
  std::size_t mask_;
  std::atomic<std::size_t> readIndex_{0};   // advanced by the reader only
  std::atomic<std::size_t> writeIndex_{0};  // advanced by the writer only
};

}  // namespace engine
