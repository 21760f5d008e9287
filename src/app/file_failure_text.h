#pragma once

// A file failure in the user's language.

#include "storage/file_failure.h"

#include <QString>

class LangTexts;

// "/home/me/radio.dat: there is no such file or folder."; "" for no failure. A hidden file of the
// program's is named after the user's file it belongs to: "/home/me/radio.dat (its commit journal
// /home/me/.radio.dat.taldrin-commit): permission denied."
QString FileFailureLine(const LangTexts& lang, const FileFailure& failure);
// The file part of that line alone: "/home/me/radio.dat (its save lock /home/me/...)".
QString FailedFileName(const LangTexts& lang, const FileFailure& failure);
// The reason alone, "there is no such file or folder.", for a message that names the file in
// words of its own; "" for no failure.
QString FileFailureReason(const LangTexts& lang, const FileFailure& failure);
