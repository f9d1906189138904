// Precompiled for the window layers: the model set and the widgets most
// windows use.
#pragma once
#include "Core.h"
#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>
