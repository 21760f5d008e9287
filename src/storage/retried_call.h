#pragma once
// A system call made again while a signal interrupts it (EINTR).

#include <cerrno>

template <typename Call>
auto Retried(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}
