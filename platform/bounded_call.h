#pragma once
// A system call that may block in the kernel for as long as another program
// wants (claiming a parallel port that a printer driver holds), given a
// deadline instead.
#include <functional>

namespace platform {

/// Runs call and, when it has not returned after timeoutMs, interrupts it
/// with a signal (again every 50 ms, should the first come before the call
/// blocks). Gives what call gave; an interrupted call gives -1 with errno
/// EINTR. The signal's old handler and the timer are put back afterwards.
int CallWithin(int timeoutMs, const std::function<int()>& call);

}  // namespace platform
