#pragma once

// The coroutine library under one name. Standard libraries that predate
// <coroutine> (the libc++ of the WebAssembly toolchain we build with) keep it
// under std::experimental; routines name `coro::` and compile with either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
