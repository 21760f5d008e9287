#pragma once
// The port box of the port dialog and the first-run window: the system's ports and their stable
// names to choose from, and room to type a device path the list does not show.

#include <QString>
#include <QStringList>

class PortList;
class QComboBox;

// Makes the box take a typed path: no completion (it would turn "/dev/pts/1" into a listed
// "/dev/pts/12"), no typed text added to the list, no text-box menu.
void MakePortComboTypable(QComboBox* box);

// Refills the box (without signals). A box that just shows its chosen entry chooses `wanted` when
// listed, else the first entry, and returns the chosen port's name ("" when the list is empty).
// Once the text is the user's (the caret is in the box, or the text was typed, cleared or
// selected), only the entries change: the text, its selection and the caret stay, and `wanted`
// stays the choice and is returned.
QString FillPortCombo(QComboBox* box, const PortList& ports, const QString& wanted);

// The entries of the box.
QStringList PortComboEntries(const QComboBox* box);
