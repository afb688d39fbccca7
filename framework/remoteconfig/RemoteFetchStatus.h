/*
 * Stages of the remote fetch: not begun, running, ended.
 */
#pragma once

namespace framework {

enum class RemoteFetchStatus : int { NotFetch = 0, Fetching = 1, FetchFinish = 2 };

} // namespace framework
