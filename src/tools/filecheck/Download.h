#pragma once

inline constexpr int kDownloaded = 1;
inline constexpr int kDownloadFailed = -1;

/// Fetches an http or https address into the file, which it replaces: kDownloaded, or kDownloadFailed for a bad
/// address, a network error, a status other than 2xx, or a body that ends before its announced length. A failure
/// after the file was created deletes it. Every network call gives up after a while.
int DownloadUrlToFile(const char* localPath, const char* url, const char* agent);
