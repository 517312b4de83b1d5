#pragma once
// What the start-up task PaintCoreInit does with the brush engine, after it has shown its
// status: initialises the engine once, then lets the handler of unhandled failures report
// what the engine raises through OnError (the exception source PaintCore). A failure
// propagates to the task, which reports it for its phase.

class IUnhandledExceptionHandler;
class TPaintCore;

void PaintCoreInit(TPaintCore& paintCore, IUnhandledExceptionHandler& exceptionHandler);
