#pragma once

#include <functional>

class QUrl;

// Web and mail addresses open with the desktop's programs (QDesktopServices); tests and scripted runs
// put their own opener in place so that no browser starts.
using UrlOpener = std::function<bool(const QUrl& url)>;

// Opens the address with the opener in force; false when it could not.
bool OpenUrl(const QUrl& url);

// Sets an opener for the life of a scope.
class ScopedUrlOpener {
public:
    explicit ScopedUrlOpener(UrlOpener opener);
    ~ScopedUrlOpener();
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    UrlOpener previous_;
};
