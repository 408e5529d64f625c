// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <utility>

#include "calc/photometry.h"
#include "calc/report.h"
#include "forms/TApplication.h"
#include "forms/announcement.h"
#include "forms/text.h"
#include "forms/whole_file.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/beam_sketch.h"
#include "ui/plane_window.h"
#include "ui/save_dialog.h"

TForm1* Form1 = nullptr;

lampe::Calculator& Unit1State() {
  static lampe::Calculator state;
  return state;
}

namespace {

constexpr int kAnnounceAfterKeys = 500;   // ms without another step
constexpr int kAnnounceAfterPress = 50;   // ms after a press or a Return

// The layout writes its numbers with a comma; the fields show them with the
// separator in force, so that they convert under any locale.
void UseSeparatorInForce(TEdit& edit) {
  std::string text = edit.Text();
  std::replace(text.begin(), text.end(), ',', lampe::DecimalSeparator());
  edit.SetText(text);
}

}  // namespace

TForm1::TForm1(QWidget* Owner) : TForm(Owner) {
  setupUi(this);
  for (TStaticText* caption : findChildren<TStaticText*>()) caption->GrowToText();
  UseSeparatorInForce(*Edit5);
  UseSeparatorInForce(*Edit6);
  // Bound after the layout is loaded: its positions 7 and 8 raise nothing.
  TrackBar1->OnChange = [this](QObject* sender) { TrackBar1Change(sender); };
  TrackBar2->OnChange = [this](QObject* sender) { TrackBar2Change(sender); };
  Button1->OnClick = [this](QObject* sender) { Button1Click(sender); };
  CheckBox1->OnClick = [this](QObject* sender) { CheckBox1Click(sender); };
  Edit5->OnReturnPressed = [this](QObject* sender) { InputFieldReturnPressed(sender); };
  Edit6->OnReturnPressed = [this](QObject* sender) { InputFieldReturnPressed(sender); };
  for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4}) {
    edit->OnReturnPressed = [this](QObject* sender) { SliderFieldReturnPressed(sender); };
  }
  for (TEdit* edit : {Edit7, Edit8, Edit9}) {
    edit->OnReturnPressed = [this](QObject* sender) { TargetFieldReturnPressed(sender); };
  }
  for (int i = 0; i < 9; ++i) {
    const auto field = static_cast<lampe::Field>(i);
    EditOf(field)->SetReturnAction(forms::ToQString(Translate(lampe::ReturnAction(field))));
    connect(EditOf(field), &QLineEdit::textEdited, this, [this, field] { UserEdited(field); });
    applied_[static_cast<std::size_t>(i)] = EditOf(field)->Text();
  }
  // Under the distance slider's ticks, across the sketch, which it hides
  // while it is shown.
  Note = new QLabel(this);
  Note->setObjectName("Note");
  Note->setGeometry(110, 208, 490, 42);
  Note->setWordWrap(true);
  Note->setAutoFillBackground(true);
  Note->hide();
  // A screen reader names each slider by the caption of what it sets, and
  // reads the distance in centimetres on the selected scale.
  TrackBar1->setAccessibleName(StaticText3->text());
  TrackBar2->setAccessibleName(StaticText8->text());
  TrackBar2->AccessibleValueOf = [](int position) {
    const lampe::CalculatorState& state = Unit1State().State();
    return lampe::photometry::Centimetres(position, state.DistanceStep, state.DistanceOffset);
  };
  // The form's own menu, on a right click where no control has one of its own.
  auto* copy = new QAction(tr("Copier les résultats"), this);
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copy, &QAction::triggered, this, &TForm1::CopyResults);
  auto* about = new QAction(tr("À propos de lampe"), this);
  about->setShortcut(QKeySequence(Qt::Key_F1));
  connect(about, &QAction::triggered, this, &TForm1::ShowAbout);
  auto* plane = new QAction(tr("Plan éclairé"), this);
  plane->setShortcut(QKeySequence(Qt::Key_F3));
  connect(plane, &QAction::triggered, this, &TForm1::TogglePlane);
  auto* export_lamp = new QAction(tr("Exporter…"), this);
  connect(export_lamp, &QAction::triggered, this, &TForm1::ExportLamp);
  auto* open = new QAction(tr("Ouvrir un luminaire…"), this);
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, &TForm1::OpenLuminaire);
  // The five last luminaires, as they are when the menu opens.
  auto* recent = new QMenu(tr("Luminaires récents"), this);
  connect(recent, &QMenu::aboutToShow, this, [this, recent] {
    recent->clear();
    for (const QString& path : RecentLuminaires()) {
      recent->addAction(QFileInfo(path).fileName(), this, [this, path] { ShowLuminaireFile(path); })
          ->setToolTip(path);
    }
    recent->setToolTipsVisible(true);
    if (recent->isEmpty()) recent->addAction(tr("(aucun)"))->setEnabled(false);
  });
  addActions({copy, about, plane, export_lamp, open, recent->menuAction()});
  // A photometric file dropped anywhere on the window opens, a field included.
  setAcceptDrops(true);
  for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) edit->installEventFilter(this);
  announcement_ = new forms::Announcement(this);
  announce_timer_.setSingleShot(true);
  connect(&announce_timer_, &QTimer::timeout, this, &TForm1::Announce);
  for (TTrackBar* slider : {TrackBar1, TrackBar2}) {
    connect(slider, &QSlider::sliderReleased, this, [this] { AnnounceWhenSettled(kAnnounceAfterPress); });
  }
  setContextMenuPolicy(Qt::ActionsContextMenu);
  TrackBar1->setFocus();
  Unit1State().SelectDefaultScale();
}

template <class Recalculation>
void TForm1::Recalculating(Recalculation&& recalculation) {
  if (handlers_running_++ == 0) {
    written_.reset();
    ShowNote({});
  }
  struct Leaving {
    int& running;
    ~Leaving() { --running; }
  } leaving{handlers_running_};
  // Once the outermost handler is done, failed or not, the power and the
  // efficacy it read are those the results come from (the angle and the
  // distance fields are, as it wrote them), the marks say what is out of
  // date, and the lit plane follows.
  const auto settle = [this] {
    if (handlers_running_ != 1) return;
    for (const lampe::Field input : {lampe::Field::Edit5, lampe::Field::Edit6}) {
      applied_[static_cast<std::size_t>(input)] = Text(input);
    }
    RefreshMarks();
    if (PlaneShown()) plane_->Follow();
  };
  // Only a recalculation that wrote the illuminance has it to say; keys
  // repeat on a slider, and the last step of a run is the one said.
  const auto announce = [this] {
    if (handlers_running_ != 1 || !written_[static_cast<std::size_t>(lampe::Field::Edit9)]) return;
    announce_pending_ = true;
    const bool stepping = qobject_cast<const TTrackBar*>(QApplication::focusWidget()) != nullptr &&
                          QGuiApplication::mouseButtons() == Qt::NoButton;
    AnnounceWhenSettled(stepping ? kAnnounceAfterKeys : kAnnounceAfterPress);
  };
  try {
    recalculation();
  } catch (...) {
    for (const lampe::Field result :
         {lampe::Field::Edit7, lampe::Field::Edit8, lampe::Field::Edit9}) {
      const auto bit = static_cast<std::size_t>(result);
      if (!written_[bit]) failed_.set(bit);
    }
    settle();
    throw;
  }
  settle();
  announce();
}

void TForm1::AnnounceWhenSettled(int after_ms) {
  if (!announce_pending_ || TrackBar1->isSliderDown() || TrackBar2->isSliderDown()) return;
  announce_timer_.start(after_ms);
}

void TForm1::Announce() {
  const bool power = std::exchange(announce_power_, false);
  if (!announce_pending_) return;
  announce_pending_ = false;
  const QString about = forms::ToQString(Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0: %2")));
  // The illuminance, unless its field has the focus: a screen reader reads
  // the focused field's new text itself, and would hear it twice.
  QStringList words;
  if (power) words << about.arg(forms::ToQString(Caption(lampe::Field::Edit5)), Edit5->text());
  if (QApplication::focusWidget() != Edit9) words << about.arg(StaticText9->text(), Edit9->text());
  if (words.isEmpty()) return;
  // After a backwards answer the power found, then the illuminance.
  announcement_->Say(words.size() == 1 ? words[0]
                                       : forms::ToQString(Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0; %2")))
                                             .arg(words[0], words[1]));
}

void TForm1::TrackBar1Change(QObject* /*Sender*/) {
  beam_sketch::Clear(*Form1);
  Recalculating([this] { Unit1State().TrackBar1Change(*this); });
  beam_sketch::Draw(*Form1, Unit1State().State().OpeningAngle);
}

void TForm1::TrackBar2Change(QObject* /*Sender*/) {
  Recalculating([this] { Unit1State().TrackBar2Change(*this); });
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  Recalculating([this] { Unit1State().Button1Click(*this); });
  TrackBar2->NotifyAccessibleValue();  // the scale changed under it
}

void TForm1::CheckBox1Click(QObject* /*Sender*/) {
  Recalculating([this] { Unit1State().CheckBox1Click(*this, CheckBox1->Checked()); });
}

void TForm1::InputFieldReturnPressed(QObject* /*Sender*/) {
  Recalculating([this] { Unit1State().TrackBar2Change(*this); });
}

void TForm1::SliderFieldReturnPressed(QObject* Sender) {
  ShowNote({});  // the last Return's
  const lampe::Field field = FieldOf(Sender);
  const bool angle = field == lampe::Field::Edit1 || field == lampe::Field::Edit2;
  TTrackBar& slider = angle ? *TrackBar1 : *TrackBar2;
  const lampe::SliderTarget target =
      Unit1State().TypedPosition(*this, field, slider.minimum(), slider.maximum());
  // Said once the slider has moved, even when its recalculation fails.
  struct NoteAfterwards {
    TForm1& form;
    const std::string& note;
    ~NoteAfterwards() { form.ShowNote(note); }
  } note_afterwards{*this, target.note};
  if (slider.Position() == target.position) {
    slider.OnChange(&slider);  // not moved: recalculated all the same
  } else {
    slider.SetPosition(target.position);
  }
}

void TForm1::TargetFieldReturnPressed(QObject* Sender) {
  ShowNote({});
  UseSolvedPower(Unit1State().PowerFor(*this, FieldOf(Sender)));
}

void TForm1::UseSolvedPower(const std::string& power) {
  Edit5->SetText(power);
  announce_power_ = true;
  InputFieldReturnPressed(Edit5);
}

void TForm1::ShowNote(const std::string& note) {
  const QString text = forms::ToQString(note);
  if (Note == nullptr || Note->text() == text) return;
  Note->setText(text);  // a screen reader hears the label's new name
  Note->setVisible(!text.isEmpty());
}

std::string TForm1::ResultsText() const {
  return lampe::ResultsText(*this, Unit1State().State(), TrackBar2->maximum(), OutOfDateFields());
}

lampe::OutOfDateFields TForm1::OutOfDateFields() const {
  lampe::OutOfDateFields fields;
  for (int i = 0; i < 9; ++i) {
    fields[static_cast<std::size_t>(i)] = EditOf(static_cast<lampe::Field>(i))->OutOfDate();
  }
  return fields;
}

namespace {

// Today, in the user's time zone; or, for files made again byte for byte,
// the UTC day of SOURCE_DATE_EPOCH.
std::string IssueDate() {
  bool given = false;
  const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&given);
  const QDate day = given ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).date()
                          : QDate::currentDate();
  return day.toString(Qt::ISODate).toStdString();
}

}  // namespace

std::string TForm1::PhotometricText(lampe::PhotometricFormat format,
                                    const std::string& file_name) const {
  lampe::PhotometricLamp lamp =
      lampe::PhotometricLampOf(*this, Unit1State().State(), OutOfDateFields(), IssueDate());
  lamp.file_name = file_name;
  return lampe::PhotometricFile(lamp, format);
}

void TForm1::ExportLamp() {
  const QString ies = QStringLiteral("IES LM-63 (*.ies)"), eulumdat = QStringLiteral("EULUMDAT (*.ldt)");
  try {
    PhotometricText(lampe::PhotometricFormat::kIes);  // refused before a file is asked for
  } catch (const lampe::Exception& refusal) {
    Application->ShowException(refusal);
    return;
  }
  QString chosen = ies;
  QString file = AskFileToSave(this, tr("Exporter…"), QStringLiteral("lampe.ies"),
                               ies + QStringLiteral(";;") + eulumdat, &chosen);
  if (file.isEmpty()) return;
  const bool as_eulumdat = chosen == eulumdat;
  const QString suffix = as_eulumdat ? QStringLiteral(".ldt") : QStringLiteral(".ies");
  if (!file.endsWith(suffix, Qt::CaseInsensitive)) file += suffix;
  const std::string text =
      as_eulumdat ? PhotometricText(lampe::PhotometricFormat::kEulumdat, QFileInfo(file).fileName().toStdString())
                  : PhotometricText(lampe::PhotometricFormat::kIes);
  const QString failure = forms::SaveWhole(file, QByteArray::fromStdString(text));
  if (!failure.isEmpty()) QMessageBox::warning(this, tr("Exporter…"), forms::CannotWrite(file, failure));
}

void TForm1::CopyResults() {
  QGuiApplication::clipboard()->setText(forms::ToQString(ResultsText()));
}

PlaneWindow& TForm1::Plane() {
  if (plane_ == nullptr) plane_ = new PlaneWindow(*this);
  return *plane_;
}

bool TForm1::PlaneShown() const { return plane_ != nullptr && Docked() == plane_; }

void TForm1::TogglePlane() {
  if (PlaneShown()) {
    // The focus comes back to the form, where it was before the panel opened.
    const bool had_focus = plane_->isAncestorOf(QApplication::focusWidget());
    HideDocked();
    if (had_focus && focus_before_plane_ != nullptr) focus_before_plane_->setFocus(Qt::OtherFocusReason);
    return;
  }
  focus_before_plane_ = QApplication::focusWidget();
  Plane().Follow();  // its figures first: the table is as wide as they are
  ShowDocked(plane_);
  // Opened, it takes the focus, so that a screen reader says where it is.
  plane_->FirstControl()->setFocus(Qt::OtherFocusReason);
}

namespace {
constexpr const char* kPlaneOpen = "plane/open";
}  // namespace

void TForm1::RestorePlane() {
  if (UserSettings().value(kPlaneOpen).toBool()) {
    Plane().Follow();
    ShowDocked(plane_);
  }
}

// Only a user's closing of the form says what to reopen: the tests and the
// scripts, which never close it, leave the user's settings alone.
void TForm1::closeEvent(QCloseEvent* event) {
  UserSettings().setValue(kPlaneOpen, PlaneShown());
  TForm::closeEvent(event);
}

void TForm1::ShowAbout() {
#if defined(Q_OS_WIN)
  constexpr lampe::Edition kEdition = lampe::Edition::kWindows;
#else
  constexpr lampe::Edition kEdition = lampe::Edition::kDesktop;
#endif
  QMessageBox::about(this, tr("À propos de lampe"),
                     forms::ToQString(lampe::AboutText(*this, Unit1State().State(), kEdition)));
}

int TForm1::Position(lampe::Slider slider) const {
  return (slider == lampe::Slider::TrackBar1 ? TrackBar1 : TrackBar2)->Position();
}

void TForm1::SetTrackBar2Position(int position) { TrackBar2->SetPosition(position); }

std::string TForm1::Text(lampe::Field field) const { return EditOf(field)->Text(); }

void TForm1::SetText(lampe::Field field, std::string_view text) {
  written_.set(static_cast<std::size_t>(field));
  failed_.reset(static_cast<std::size_t>(field));
  applied_[static_cast<std::size_t>(field)] = text;
  EditOf(field)->SetText(text);
  EditOf(field)->SetOutOfDate(false);
  EditOf(field)->SetTyped(false);
}

void TForm1::UserEdited(lampe::Field field) {
  if (lampe::ShowsAResult(field)) EditOf(field)->SetTyped(true);
  RefreshMarks();
}

void TForm1::RefreshMarks() {
  std::bitset<9> stale = failed_;
  for (int i = 0; i < 9; ++i) {
    const auto field = static_cast<lampe::Field>(i);
    if (Text(field) != applied_[static_cast<std::size_t>(i)]) stale |= lampe::ResultsFedBy(field);
  }
  bool changed = false;
  for (int i = 0; i < 9; ++i) {
    const auto field = static_cast<lampe::Field>(i);
    TEdit* const edit = EditOf(field);
    const bool mark = stale[static_cast<std::size_t>(i)];
    changed = changed || edit->OutOfDate() != mark;
    edit->SetOutOfDate(mark);
    // No recalculation writes the power or the efficacy: each is typed, not
    // applied yet, while it differs from the text the results were made from.
    if (!lampe::ShowsAResult(field)) edit->SetTyped(Text(field) != applied_[static_cast<std::size_t>(i)]);
  }
  if (changed && handlers_running_ == 0 && PlaneShown()) plane_->Follow();
}

std::string TForm1::Translate(lampe::SourceText source) const {
  return forms::ToStdString(QCoreApplication::translate(source.context, source.text));
}

std::string TForm1::Caption(lampe::Field field) const {
  const TEdit* const edit = EditOf(field);
  for (const TStaticText* label : findChildren<TStaticText*>()) {
    if (label->buddy() == edit) return forms::ToStdString(label->text());
  }
  return edit->objectName().toStdString();
}

lampe::Field TForm1::FieldOf(const QObject* edit) const {
  for (int i = 0; i < 9; ++i) {
    if (EditOf(static_cast<lampe::Field>(i)) == edit) return static_cast<lampe::Field>(i);
  }
  return lampe::Field::Edit1;
}

TEdit* TForm1::EditOf(lampe::Field field) const {
  TEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
  return edits[static_cast<int>(field)];
}
