/*
 * Queries over the recorded texts for tests, each a linear scan in drawing order.
 */
#include "printing/recording_surface.h"

std::vector<RecordingSurface::Text> RecordingSurface::OnPage(int page) const {
  std::vector<Text> result;
  for (const Text& t : texts) {
    if (t.Page == page) result.push_back(t);
  }
  return result;
}

// The pointer points into texts and is invalidated when a later DrawText grows the vector.
const RecordingSurface::Text* RecordingSurface::Find(const QString& value) const {
  for (const Text& t : texts) {
    if (t.Value == value) return &t;
  }
  return nullptr;
}

std::vector<RecordingSurface::Text> RecordingSurface::FindAll(const QString& value) const {
  std::vector<Text> result;
  for (const Text& t : texts) {
    if (t.Value == value) result.push_back(t);
  }
  return result;
}
