// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form's measured luminaires: opened from a dialog, a drop or the recent
// list into the "Luminaire" tool window, and put into the form.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "calc/beside_lamp.h"
#include "forms/TApplication.h"
#include "forms/text.h"
#include "luminaire/file_reading.h"
#include "luminaire/opened.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/Unit1.h"
#include "ui/luminaire_window.h"
#include "ui/plane_window.h"
#include "ui/save_dialog.h"

namespace lu = lampe::luminaire;

namespace {

constexpr const char* kRecent = "luminaires/recent";
constexpr int kRecentCount = 5;

bool IsPhotometricFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("ies") || suffix == QLatin1String("ldt");
}

// The local photometric file a drag brings, or nothing.
QString DraggedFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile() && IsPhotometricFile(url.toLocalFile())) return url.toLocalFile();
  }
  return {};
}

}  // namespace

LuminaireWindow& TForm1::Luminaire() {
  if (luminaire_ == nullptr) luminaire_ = new LuminaireWindow(*this);
  return *luminaire_;
}

std::string TForm1::OpenLuminaireFile(const QString& path) {
  QFile file(path);
  const std::string name = QFileInfo(path).fileName().toStdString();
  if (!file.open(QIODevice::ReadOnly)) {
    return lampe::Fill(Translate(LAMPE_TRANSLATABLE("Luminaire", "Impossible de lire %1\u00A0: %2.")),
                       {path.toStdString(), file.errorString().toStdString()});
  }
  // A byte past the readers' limit is enough for them to refuse it.
  const QByteArray bytes = file.read(static_cast<qint64>(lu::kMaxFileBytes) + 1);
  try {
    Luminaire().SetLuminaire(lu::OpenLuminaire(bytes.toStdString(), name, *this));
  } catch (const lu::FileRefused& refusal) {
    return path.toStdString() + ": " + refusal.what();
  }
  // Another file: the lamp in use is no longer the one shown.
  if (in_use_ != nullptr) {
    in_use_.reset();
    if (PlaneShown()) Plane().Follow();
  }
  return {};
}

void TForm1::LuminaireUnitsChanged() {
  if (luminaire_ != nullptr) luminaire_->RefreshPlane();
}

QStringList TForm1::RecentLuminaires() const { return UserSettings().value(kRecent).toStringList(); }

void TForm1::ShowLuminaireFile(const QString& path) {
  const std::string problem = OpenLuminaireFile(path);
  if (!problem.empty()) {
    Application->ShowException(lampe::Exception(problem));
    return;
  }
  // The user's own opening, not a script's, goes first in the recent list.
  QStringList recent = RecentLuminaires();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  UserSettings().setValue(kRecent, recent.mid(0, kRecentCount));
  Luminaire().ShowOnScreen();
}

void TForm1::OpenLuminaire() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Ouvrir un luminaire"), RecentLuminaires().value(0, QString()),
      tr("Fichiers photométriques (*.ies *.ldt *.IES *.LDT)") + QStringLiteral(";;") + tr("Tous les fichiers (*)"));
  if (!path.isEmpty()) ShowLuminaireFile(path);
}

const lu::OpenedLuminaire* TForm1::LuminaireInUse() const { return in_use_.get(); }

std::string TForm1::ApplyLuminaire() {
  if (luminaire_ == nullptr || !luminaire_->HasLuminaire()) {
    return Translate(LAMPE_TRANSLATABLE("Luminaire", "Aucun luminaire n'est ouvert."));
  }
  const lu::OpenedLuminaire& opened = luminaire_->Luminaire();
  const std::optional<lampe::LampForForm> lamp = lampe::LampForFormOf(
      opened, luminaire_->Height(), Plane().Units() == lampe::Units::kImperial, lampe::DecimalSeparator());
  if (!lamp) return lampe::NoLampForForm(*this);
  Edit5->SetText(lamp->power);
  UserEdited(lampe::Field::Edit5);
  Edit6->SetText(lamp->efficacy);
  UserEdited(lampe::Field::Edit6);
  in_use_ = std::make_shared<const lu::OpenedLuminaire>(opened);
  try {
    // The angle nearest the beam's, then the distance nearest the height,
    // which recalculates with the new power and efficacy.
    if (lamp->angle) {
      TrackBar1->SetPosition(static_cast<int>(std::clamp<long>(*lamp->angle, TrackBar1->minimum(), TrackBar1->maximum())));
    }
    Edit4->SetText(lamp->centimetres);
    SliderFieldReturnPressed(Edit4);
    // Beyond this scale's reach: the other scale, where it reaches further.
    if (!Note->text().isEmpty()) {
      Button1->click();
      Edit4->SetText(lamp->centimetres);
      SliderFieldReturnPressed(Edit4);
    }
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  return {};
}

void TForm1::UseLuminaire() {
  const std::string problem = ApplyLuminaire();
  if (!problem.empty()) {
    Application->ShowException(lampe::Exception(problem));
    return;
  }
  if (!PlaneShown()) TogglePlane();
  Plane().Follow();
  // The form, where the lamp now is, in front of the tool window.
  raise();
  activateWindow();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  ShowLuminaireFile(path);
}

// A photometric file dragged over a field is for the form, not text for
// the field.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (!DraggedFile(drop->mimeData()).isEmpty()) {
      if (event->type() == QEvent::Drop) {
        dropEvent(drop);
      } else {
        drop->acceptProposedAction();
      }
      return true;
    }
  }
  return TForm::eventFilter(watched, event);
}
