#pragma once

#include <atomic>

inline constexpr int kDownloaded = 1;
inline constexpr int kDownloadFailed = -1;

/// Fetches an http or https address into the file: kDownloaded, or kDownloadFailed for a bad address, a network error,
/// a status other than 2xx, or a body that ends before its announced length. The body is written beside the file and
/// takes its place only once it is whole, so that the file is at every moment either as it was or the whole new body;
/// a failure leaves it as it was. Every network call gives up after a while.
int DownloadUrlToFile(const char* localPath, const char* url, const char* agent);

/// The same, but it fails as soon as it finds `stop` set: before each network call and between pieces of the body.
/// A call that the network holds up is not cut short.
int DownloadUrlToFile(const char* localPath, const char* url, const char* agent, const std::atomic<bool>& stop);
