#pragma once

// A file failure in the user's language.

#include "storage/file_failure.h"

#include <QString>

class LangTexts;

// "/home/me/radio.dat: there is no such file or folder."; "" for no failure.
QString FileFailureLine(const LangTexts& lang, const FileFailure& failure);
// The reason alone, "there is no such file or folder.", for a message that names the file in
// words of its own; "" for no failure.
QString FileFailureReason(const LangTexts& lang, const FileFailure& failure);
