/*
 * Measures a frame step by its time, with and without the drawing calls, and by its allocations.
 * The wrapped OpenGL functions at the end run through InDriver, which adds their time to
 * s_DriverSeconds, and PrintFrameRows subtracts that sum from the frame's time. The sum is a plain
 * shared variable, so the wrapped calls and the measuring belong on one thread.
 */
#include "bench/frames/FrameRows.h"

#include "bench/support/Allocations.h"
#include "bench/support/Row.h"

#include <GLES3/gl3.h>

namespace Bench {

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 40;
// Both limits are multiples of the reference frame: if that takes 10 ms, the whole frame may take
// 15 ms and our own part 1 ms.
constexpr double kFrameLimit = 1.5;
constexpr double kOwnLimit = 0.1;

double s_DriverSeconds = 0;

template <class Call>
void InDriver(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    s_DriverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Run(int frames, const std::function<void()>& step) {
    for (int frame = 0; frame < frames; ++frame) {
        step();
    }
}

} // namespace

bool PrintFrameRows(std::string_view name, double referenceSeconds, const std::function<void()>& step) {
    Run(kWarmUpFrames, step);
    double whole = std::numeric_limits<double>::max();
    double own = whole;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Drops what the warm-up or the previous frame added.
        s_DriverSeconds = 0;
        const double seconds = Seconds(step);
        whole = std::min(whole, seconds);
        // A frame of 12 ms with 11 ms in the driver leaves 1 ms. The two minima may come from
        // different frames.
        own = std::min(own, seconds - s_DriverSeconds);
    }
    const bool wholeFits = PrintRow(name, whole * 1000, referenceSeconds * 1000, kFrameLimit);
    // PrintRow stands before wholeFits, so the second row appears even when the first is over its
    // limit.
    return PrintRow(std::string(name) + "-own", own * 1000, referenceSeconds * 1000, kOwnLimit) && wholeFits;
}

bool PrintFrameAllocations(std::string_view name, const std::function<void()>& step) {
    // Lets first-use allocations happen before the counting starts.
    Run(kWarmUpFrames, step);
    const std::int64_t count = CountAllocations([&] { Run(kFrames, step); });
    return PrintZeroRow(std::string(name) + "-allocations", count);
}

} // namespace Bench

// The linker sends these calls here; see CMakeLists.txt. Whatever else the driver does counts as ours.
// NOLINTBEGIN(bugprone-reserved-identifier, bugprone-macro-parentheses)
#define TIMED(name, parameters, arguments)                                                                             \
    extern "C" void __real_##name parameters;                                                                          \
    extern "C" void __wrap_##name parameters {                                                                         \
        Bench::InDriver([&] { __real_##name arguments; });                                                             \
    }

// The linker ties these functions together by name alone, so the parameters must match the real
// OpenGL signature exactly.
TIMED(glBindFramebuffer, (GLenum target, GLuint name), (target, name))
TIMED(glBlitFramebuffer,
      (GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield i, GLenum j),
      (a, b, c, d, e, f, g, h, i, j))
TIMED(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
TIMED(glClear, (GLbitfield buffers), (buffers))
TIMED(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
TIMED(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* offset), (mode, count, type, offset))
TIMED(glFinish, (), ())
TIMED(glTexImage2D, (GLenum a, GLint b, GLint c, GLsizei d, GLsizei e, GLint f, GLenum g, GLenum h, const void* i),
      (a, b, c, d, e, f, g, h, i))
// NOLINTEND(bugprone-reserved-identifier, bugprone-macro-parentheses)
