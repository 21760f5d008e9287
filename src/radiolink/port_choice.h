#pragma once
// What the port dialog and the first-run window do with their port lists: which entry to
// choose when the list is filled or refreshed, and how a choice, listed or typed, is stored.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct AppContext;
class LangTexts;

namespace PortChoiceTexts {
inline constexpr int16_t NotADevice = 9460;
inline constexpr int16_t NoSuchDevice = 9464;
}

// The index of `port` in the list (under either form of its name, SamePortName); -1 when it is
// not listed.
int FindPortEntry(const QStringList& entries, const QString& port);

// The index of `wanted` in the list when it is there, else 0; -1 for an empty list.
int ChoosePortEntry(const QStringList& entries, const QString& wanted);

// True for a character device (a serial port is one), links followed.
bool IsCharacterDevice(const QString& path);

// The port the text of a port box names, in the form "comPort" keeps: a listed entry as it is
// listed ("/dev/ttyUSB0" typed for the listed "ttyUSB0" gives "ttyUSB0"); otherwise a name
// without "/" as under /dev ("ttyUSB3"), a path as its absolute, clean form. "" for an empty
// text (no port chosen). nullopt when the text names no character device.
std::optional<QString> PortOfText(const QString& text, const QStringList& entries);

// The message for a text that PortOfText refuses. It names the text and says what is wrong:
// nothing is there (NoSuchDeviceMessage: the cable is unplugged, or the name is mistyped), or what
// is there is no serial port device (NotADeviceMessage).
QString NoDeviceMessage(const LangTexts& lang, const QString& text);
QString NotADeviceMessage(const LangTexts& lang, const QString& text);
QString NoSuchDeviceMessage(const LangTexts& lang, const QString& text);

// ComPortNumber := port, and the setup file's "comPort" := port when a port was chosen; with
// nothing chosen ("") no port is set and nothing is written.
void StoreChosenPort(AppContext& ctx, const QString& port);

// OK of a port box: stores the port its text names (StoreChosenPort). A text that names no
// device gets its message (NoDeviceMessage), and nothing is stored: false then.
bool StorePortOfText(AppContext& ctx, const QString& text, const QStringList& entries);
