#include "app/setup_file.h"

#include "app/app_context.h"
#include "storage/profile_file.h"
#include "app/vb_number.h"

#include <optional>

namespace {

// Every value is read into a buffer of 512 characters.
constexpr int MaxSetupChars = 511;

std::optional<int> ReadInteger(const QString& text) {
  bool ok = false;
  const double v = ToDouble(text, &ok);
  if (!ok || !(v > -32768.5 && v < 32767.5)) return std::nullopt;
  return static_cast<int>(RoundHalfEven(v));
}

// A Boolean text: a number (any value but 0 is true, "0.4" too: it is not rounded first) or
// "True"/"False".
std::optional<bool> ReadBoolean(const QString& text) {
  if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double v = ToDouble(text, &ok);
  if (!ok) return std::nullopt;
  return v != 0;
}

class SetupSource {
 public:
  explicit SetupSource(const AppContext& ctx)
      : user_(ctx.Paths.ReadPath(SetupFileName)), shipped_(ctx.Paths.ShippedPath(SetupFileName)) {}

  // The value of the user's copy and the shipped default of the key.
  QString User(const QString& key) const { return Value(user_, key); }
  QString Shipped(const QString& key) const { return Value(shipped_, key); }

  template <typename T, typename Parse, typename Valid>
  T Get(const QString& key, Parse parse, Valid valid, T builtIn) const {
    for (const QString& text : {User(key), Shipped(key)}) {
      const auto v = parse(text);
      if (v && valid(*v)) return static_cast<T>(*v);
    }
    return builtIn;
  }

 private:
  static QString Value(const ProfileFile& f, const QString& key) {
    return LimitProfileText(f.Read(SetupKeys::Section, key), MaxSetupChars);
  }
  ProfileFile user_;
  ProfileFile shipped_;
};

}  // namespace

void ReadSetupFile(AppContext& ctx) {
  const SetupSource s(ctx);
  const auto any = [](auto) { return true; };
  ctx.FirstRunFlag = s.Get<int16_t>(SetupKeys::IsFirstRun, ReadBoolean, any, true) ? -1 : 0;
  (void)s.User(SetupKeys::Skin);  // read and dropped: skins were never used
  // A port is a name; only a missing or empty one takes the shipped default.
  ctx.ComPortNumber = s.User(SetupKeys::ComPort);
  if (ctx.ComPortNumber.isEmpty()) ctx.ComPortNumber = s.Shipped(SetupKeys::ComPort);
  ctx.ComHandshaking = s.Get<int16_t>(SetupKeys::Handshaking, ReadInteger, [](int v) { return v >= 0 && v <= 3; }, 0);
  ctx.ComStopBit = s.Get<int16_t>(SetupKeys::StopBit, ReadInteger, [](int v) { return v == 1 || v == 2; }, 1);
  ctx.Config.FactoryFresFlag = s.Get<int16_t>(SetupKeys::FactoryFres, ReadInteger, any, 0);
}

bool WriteSetupKey(const AppContext& ctx, const QString& key, const QString& value) {
  ProfileFile file(ctx.Paths.WritePath(SetupFileName));
  return file.Write(SetupKeys::Section, key, value);
}
