/*
 * Routes the opening of URLs through a replaceable function: OpenUrl uses the opener set by the
 * innermost live ScopedUrlOpener, else QDesktopServices; each scope restores the opener it
 * replaced.
 */
#include "app/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

bool OpenUrl(const QUrl& url)
{
    const UrlOpener& opener = CurrentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener opener) : previous_(std::move(CurrentOpener()))
{
    CurrentOpener() = std::move(opener);
}

ScopedUrlOpener::~ScopedUrlOpener() { CurrentOpener() = std::move(previous_); }
