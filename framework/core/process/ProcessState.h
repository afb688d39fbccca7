/*
 * Names the stages of a Process's life.
 */
#pragma once

namespace framework {

// Every Process begins as CREATED.
enum class ProcessState : int { CREATED = 0, STARTED = 1, TERMINATED = 2, CANCELLED = 3 };

} // namespace framework
