#pragma once
// Fills a port list box with the system's ports and chooses an entry, for the port dialog and
// the first-run window.

#include <QString>

class PortList;
class QComboBox;

// Refills the box (without signals) and chooses `wanted` when listed, else the first entry.
// Returns the chosen port's name, "" when the list is empty.
QString FillPortCombo(QComboBox* box, const PortList& ports, const QString& wanted);
