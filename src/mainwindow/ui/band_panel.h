#pragma once
// The band-memory set panel (Frame1): two columns of lists and a column of check boxes that show
// and store the settings words of the band-memory set on show.

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
struct AppContext;

class BandPanel : public QGroupBox {
  Q_OBJECT
 public:
  BandPanel(AppContext& ctx, QWidget* parent);

  // Captions and lists in the current language, the normal channel lists from the data.
  void FillLists();
  // Rebuilds the two lists of normal channel numbers from the data.
  void FillNormalIdLists();
  // Shows the words of the set on show and stores them back as a user's choice would.
  void ShowSet();

  std::array<QLabel*, 7> Label1{};
  std::array<QLabel*, 2> Label2{};
  std::array<QComboBox*, 12> Combo2{};
  std::array<QCheckBox*, 9> Check1{};

 private:
  void Combo2Click(int index);
  void Check1Click(int index);
  void PlaceLabels();

  AppContext& ctx_;
  bool filling_ = false;
};
