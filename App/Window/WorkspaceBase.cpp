#include "App/Window/WorkspaceBase.h"

CWorkspaceBase::CWorkspaceBase(QWidget* parent) : QMdiArea(parent) {}

void CWorkspaceBase::MakeCurrentWindow(CSciventaWindow*) {}
void CWorkspaceBase::SelectOtherWindow(CSciventaWindow*) {}
