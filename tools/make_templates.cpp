// Writes the start-up templates Init/Brenvik_0.dat and Init/Brenvik_1.dat (with their channel
// files) through the program's own defaults and save code:
//   make_templates <folder that receives Init/>
// A template holds the default settings plus a few factory channels inside its band variant's
// transmit bands; a new configuration keeps channels 1 to 4 of them.

#include "app/band_rules.h"
#include "app/channel_ops.h"
#include "app/config_data.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "storage/file_size_signal.h"
#include "app/legacy_codec.h"
#include "app/start_templates.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FactoryChannel {
  const char* rx;
  const char* name;
};

const std::vector<FactoryChannel>& ChannelsOf(int bandVariant) {
  static const std::vector<FactoryChannel> variant0 = {
      {"145.500", "CALL V"}, {"145.000", "RPT V"},  {"435.000", "CALL U"}, {"438.500", "RPT U"},
      {"151.625", "BIZ V"},  {"156.800", "MARINE"}, {"446.00625", "PMR 1"}, {"462.5625", "GMRS 1"},
  };
  static const std::vector<FactoryChannel> variant1 = {
      {"145.500", "CALL V"}, {"145.000", "RPT V"}, {"435.000", "CALL U"}, {"438.500", "RPT U"},
      {"144.800", "APRS"},   {"433.500", "SIMP U"}, {"439.000", "RPT U2"}, {"145.800", "SAT V"},
  };
  return bandVariant == 1 ? variant1 : variant0;
}

bool MakeTemplate(const QString& initFolder, int bandVariant) {
  BandRules rules;
  rules.SetBandLimits(bandVariant);
  auto cfg = std::make_unique<ConfigData>();
  cfg->BandVariant = static_cast<int16_t>(bandVariant);
  InitData(*cfg, rules, StartTemplates{});
  cfg->RadioData.NormalCHCount = 0;
  const LegacyCodec codec(LegacyCodec::Page::Windows1252);
  const ChannelOpsEnv env{rules, codec, nullptr};
  int number = 1;
  for (const FactoryChannel& ch : ChannelsOf(bandVariant)) {
    if (!SetChannelRxFre(*cfg, env, number, QString::fromLatin1(ch.rx)) ||
        !SetChannelField(*cfg, env, number, QString::fromLatin1(ch.name), NameColumn)) {
      return false;
    }
    ++number;
  }
  const QString path = QDir(initFolder).filePath(TemplateRelativePath(StartTemplates{}.ModelName, bandVariant));
  // A save keeps what a longer earlier file held after its records: start from no files so the
  // templates hold exactly what is made here.
  QFile::remove(path);
  QFile::remove(ChannelFilePath(path));
  return SaveDataFileAs(*cfg, path, FileErrorReport{});
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_templates <folder that receives Init/>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  if (!QDir(root).mkpath(QStringLiteral("Init"))) {
    std::fprintf(stderr, "cannot create %s/Init\n", argv[1]);
    return 1;
  }
  for (int variant : {0, 1}) {
    if (!MakeTemplate(root, variant)) {
      std::fprintf(stderr, "cannot write the template of band variant %d\n", variant);
      return 1;
    }
  }
  return 0;
}
