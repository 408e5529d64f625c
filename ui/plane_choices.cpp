// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/plane_choices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms/TApplication.h"
#include "forms/TEdit.h"
#include "forms/text.h"
#include "numeric/exceptions.h"
#include "ui/picture_view.h"
#include "ui/plane_window.h"

namespace {
constexpr char kWidestFigure[] = "0,000000000000000000";  // as the lit plane's fields
constexpr int kMostFigures = lampe::kAimFigures + lampe::kPlantFigures;
// Entry 0 is none and entry i is the preset i - 1, so the typed factor is the last entry.
// Retranslate must fill the box in this order.
constexpr int kTypedFactor = 1 + static_cast<int>(std::size(lampe::kLightSources));  // after none and the presets
}  // namespace

// Lays out the seven inputs, the figure fields and the picture in one grid, then connects the
// inputs to the window. Captions and the entries of the source box stay empty until Retranslate.
// The window is only kept by reference here, not called, so it may still be under construction.
PlaneChoicesPanel::PlaneChoicesPanel(PlaneWindow& plane, QWidget* parent) : QWidget(parent), plane_(plane) {
  setObjectName("PlaneChoices");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  const auto field = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    return edit;
  };
  aim_ = field("Aim");
  aim_->setText(QStringLiteral("0"));
  source_ = new QComboBox(this);
  source_->setObjectName("LightSource");
  factor_ = field("PlantFactor");
  factor_->setEnabled(false);
  hours_ = field("Photoperiod");
  hours_->setText(QLatin1String(lampe::kDefaultPhotoperiod));
  targets_ = {field("WantedPpfd"), field("WantedDli"), field("WantedAimIlluminance")};
  // In the order of input_captions_, which Retranslate follows by index.
  QWidget* inputs[] = {aim_, source_, factor_, hours_, targets_[0], targets_[1], targets_[2]};
  for (std::size_t i = 0; i < input_captions_.size(); ++i) {
    input_captions_[i] = new QLabel(this);
    input_captions_[i]->setBuddy(inputs[i]);
    // Two pairs to a row: input 5 goes to row 2, its caption in column 2 and its field in column
    // 3.
    grid->addWidget(input_captions_[i], static_cast<int>(i / 2), static_cast<int>(i % 2) * 2);
    grid->addWidget(inputs[i], static_cast<int>(i / 2), static_cast<int>(i % 2) * 2 + 1);
  }
  // As many fields as the figures can need are made once; Show then hides those it has no figure
  // for.
  for (int i = 0; i < kMostFigures; ++i) {
    captions_.push_back(new QLabel(this));
    fields_.push_back(new TEdit(this));
    fields_.back()->setReadOnly(true);
    fields_.back()->setMinimumWidth(fields_.back()->fontMetrics().horizontalAdvance(QLatin1String(kWidestFigure)) + 12);
    fields_.back()->setObjectName(QStringLiteral("Chosen%1").arg(i + 1));
    captions_.back()->setBuddy(fields_.back());
    // The seven inputs take rows 0 to 3, so the figures start at row 4: figure 3 lands in row 5,
    // column 2.
    const int row = 4 + i / 2, column = (i % 2) * 2;
    grid->addWidget(captions_.back(), row, column);
    grid->addWidget(fields_.back(), row, column + 1);
  }
  picture_ = new PictureView(this);
  picture_->setObjectName("AimedSpot");
  picture_->hide();
  // The first row below the figures; adding 1 before halving counts the half-filled row of an odd
  // number.
  grid->addWidget(picture_, 4 + (kMostFigures + 1) / 2, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
  // The empty fifth column takes the spare width, so the fields do not stretch.
  grid->setColumnStretch(4, 1);
  aim_before_ = aim_->text();
  hours_before_ = hours_->text();

  connect(aim_, &QLineEdit::returnPressed, this, [this] {
    Try(aim_, aim_before_, [this] { plane_.SetAim(forms::ToStdString(aim_->text())); });
    // Taken or refused, the field now holds the accepted text, since Try has put the old one back
    // after a refusal.
    aim_before_ = aim_->text();
  });
  // activated comes from the user's choice alone, so refilling the box in Retranslate does not
  // apply the plants again.
  connect(source_, &QComboBox::activated, this, [this](int index) {
    factor_->setEnabled(index == kTypedFactor);
    // The typed factor chosen with nothing typed yet waits for Return in its field instead of
    // sending an empty text.
    if (index != kTypedFactor || !factor_->text().isEmpty()) ApplyPlants();
  });
  connect(factor_, &QLineEdit::returnPressed, this, [this] { ApplyPlants(); });
  connect(hours_, &QLineEdit::returnPressed, this, [this] { ApplyPlants(); });
  // The index is cast to PlaneTarget, so targets_ must stay in the order of that enumeration;
  // TargetField relies on it too.
  for (int t = 0; t < 3; ++t) {
    connect(targets_[t], &QLineEdit::returnPressed, this, [this, t] {
      try {
        plane_.SolveFor(static_cast<lampe::PlaneTarget>(t), forms::ToStdString(targets_[t]->text()));
      } catch (const lampe::Exception& refusal) {
        Application->ShowException(refusal);
      }
    });
  }
}

// The change must throw before it alters anything, as only the field's text is put back here. Only
// lampe::Exception counts as a refusal; others pass through. The caller is not told the outcome,
// so ApplyPlants keeps a flag of its own.
template <class Change>
void PlaneChoicesPanel::Try(QLineEdit* field, const QString& before, Change&& change) {
  try {
    change();
  } catch (const lampe::Exception& refusal) {
    field->setText(before);
    Application->ShowException(refusal);
  }
}

// The window takes a preset's key or the typed factor through the same argument: entry 2 sends the
// key of kLightSources[1], the last entry the text of the factor field.
void PlaneChoicesPanel::ApplyPlants() {
  const int index = source_->currentIndex();
  if (index == 0) {
    plane_.ClearPlants();
    return;
  }
  const std::string source = index == kTypedFactor ? forms::ToStdString(factor_->text())
                                                   : lampe::kLightSources[index - 1].key;
  // Set only after SetPlants returns, since Try swallows the refusal.
  bool taken = false;
  Try(index == kTypedFactor ? factor_ : hours_, index == kTypedFactor ? factor_before_ : hours_before_, [&] {
    plane_.SetPlants(source, forms::ToStdString(hours_->text()));
    taken = true;
  });
  if (!taken) {  // both fields as they were
    hours_->setText(hours_before_);
    factor_->setText(factor_before_);
    return;
  }
  // Only accepted texts are remembered, both together, as the window took them as a pair.
  factor_before_ = factor_->text();
  hours_before_ = hours_->text();
}

void PlaneChoicesPanel::Retranslate(lampe::Units units) {
  input_captions_[0]->setText(QCoreApplication::translate("Plane", "Inclinaison (°)"));
  input_captions_[1]->setText(QCoreApplication::translate("Plants", "Source de lumière"));
  input_captions_[2]->setText(QCoreApplication::translate("Plants", "Facteur (µmol·m⁻²·s⁻¹ par lx)"));
  input_captions_[3]->setText(QCoreApplication::translate("Plants", "Photopériode (h)"));
  input_captions_[4]->setText(QCoreApplication::translate("Plane", "PPFD voulue (µmol·m⁻²·s⁻¹)"));
  input_captions_[5]->setText(QCoreApplication::translate("Plane", "DLI voulue (mol·m⁻²·j⁻¹)"));
  input_captions_[6]->setText(units == lampe::Units::kMetric
                                  ? QCoreApplication::translate("Plane", "Éclairement voulu au point visé (lx)")
                                  : QCoreApplication::translate("Plane", "Éclairement voulu au point visé (fc)"));
  // Read before clear(), which loses the selection. On the first call the box is empty and the
  // index is -1, which becomes entry 0.
  const int index = source_->currentIndex();
  source_->clear();
  source_->addItem(QCoreApplication::translate("Plants", "Aucune"));
  for (const lampe::LightSource& source : lampe::kLightSources) {
    source_->addItem(forms::ToQString(lampe::LightSourceName(plane_.Translator(), source)));
  }
  source_->addItem(QCoreApplication::translate("Plants", "Facteur tapé"));
  source_->setCurrentIndex(index < 0 ? 0 : index);
}

void PlaneChoicesPanel::ShowPicture(const std::optional<drawing::Picture>& picture) {
  picture_->setVisible(picture.has_value());
  if (!picture) return;
  picture_->SetPicture(*picture);
  // At its own size: the panel scrolls, and a grid does not ask a picture
  // its height for the width it gives.
  picture_->setFixedSize(static_cast<int>(picture->width), static_cast<int>(picture->height));
}

// A field is marked only when the results are stale and its own figure takes them, so one that
// depends on typed inputs alone stays plain. Each caption pointer must be set, as it is followed
// without a check.
void PlaneChoicesPanel::Show(const std::vector<lampe::ChosenFigure>& figures, bool stale) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const bool shown = i < figures.size();
    captions_[i]->setVisible(shown);
    fields_[i]->setVisible(shown);
    if (!shown) continue;
    captions_[i]->setText(forms::ToQString(*figures[i].caption));
    fields_[i]->SetText(figures[i].text);
    fields_[i]->SetOutOfDate(stale && figures[i].takes_results);
  }
}
