#pragma once
// The whole 2-D engine in one include, and a map of it.
//
// Running:       Director (frame loop, virtual clock, window, scenes, input queue, renderer hook),
//                ApplicationDelegate (launch / background / foreground), Scheduler, ActionManager.
// Scene graph:   Node (Ref-counted, RefPtr / Make), Scene, Layer, LayerColor.
// Pictures:      Texture, TextureCache, Image (decode bytes), SpriteFrame, SpriteFrameCache, Sprite,
//                NineSliceSprite, ResolveResourcePath (LUMO24_RESOURCES).
// Text:          Label (TTF, system, bitmap font), BitmapFont (.fnt), TextMetrics (fixed by default).
// Other nodes:   ClippingNode, DrawNode, ProgressTimer, ParticleSystem, EditBox, ScrollView, Slider.
// Actions:       IntervalActions.h, InstantActions.h, CompositeActions.h, Ease.h (EaseAction, Ease()).
// Input:         Touch, EventListener*, EventDispatcher, KeyCode.
// Drawing:       Renderer (attached by the host), SceneWalker (draw-order walk for renderers).

#include "platform/engine/ActionManager.h"
#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Ease.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Image.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ResourcePath.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneWalker.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
