/*
 * Carries float samples from one thread to another through two indices that only count up. Each
 * side advances its own index with a release store after copying, and the other side's acquire
 * load then sees finished samples or freed slots.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>
#include <bit>

namespace engine {

// With a power-of-two size the mask replaces a modulo: capacity 1000 gives 1024 slots, so index
// 1030 lands in slot 6.
AudioRingBuffer::AudioRingBuffer(std::size_t capacity)
    : buffer_(std::bit_ceil(std::max<std::size_t>(capacity, 2))), mask_(buffer_.size() - 1) {}

std::size_t AudioRingBuffer::Available() const {
  return writeIndex_.load(std::memory_order_acquire) - readIndex_.load(std::memory_order_acquire);
}

std::size_t AudioRingBuffer::Write(const float* samples, std::size_t count) {
  const std::size_t write = writeIndex_.load(std::memory_order_relaxed);
  const std::size_t read = readIndex_.load(std::memory_order_acquire);
  // Unsigned subtraction keeps the fill level right even after the indices wrap.
  const std::size_t n = std::min(count, buffer_.size() - (write - read));
  for (std::size_t i = 0; i < n; ++i) buffer_[(write + i) & mask_] = samples[i];
  writeIndex_.store(write + n, std::memory_order_release);
  return n;
}

std::size_t AudioRingBuffer::Read(float* samples, std::size_t count) {
  const std::size_t read = readIndex_.load(std::memory_order_relaxed);
  const std::size_t write = writeIndex_.load(std::memory_order_acquire);
  const std::size_t n = std::min(count, write - read);
  for (std::size_t i = 0; i < n; ++i) samples[i] = buffer_[(read + i) & mask_];
  readIndex_.store(read + n, std::memory_order_release);
  return n;
}

}  // namespace engine
