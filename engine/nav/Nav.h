#pragma once
// Navigation in one include: baking, queries, agents, links.
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshDebugView.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/nav/OffMeshLinkData.h"
