#pragma once
// One thread's tree of timed samples, rebuilt every frame from pooled nodes. Used
// only by its own thread.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/object_pool.h"

namespace qor {

class QorThreadProfilerNode {
public:
    std::string name;
    QorThreadProfilerNode* parent = nullptr;
    // Valid until the owning profiler's next ResetFrame.
    std::vector<QorThreadProfilerNode*> children;
    // Milliseconds from the last Start to the last Stop.
    float time = 0.0f;

    // Empty name, no parent, no children; the lists keep their room for reuse.
    void Reset();
    void Start();
    void Stop();

private:
    std::chrono::steady_clock::time_point started_;
};

class QorThreadProfiler {
public:
    // Starts with a root, so a sample ended before any frame is a mismatch, not a fault.
    explicit QorThreadProfiler(std::string name);

    const std::string& name() const { return name_; }

    // Returns the whole tree to the pool and starts a new root, "Root".
    void ResetFrame();
    QorThreadProfilerNode* CreateNode(std::string_view name);
    void BeginSample(std::string_view name);
    // Closes the current sample; on the root it logs a mismatch and keeps the root.
    void EndSample();

    // Valid until the next ResetFrame.
    const QorThreadProfilerNode& rootNode() const { return *rootNode_; }
    const QorThreadProfilerNode& currentNode() const { return *currentNode_; }
    QorObjectPool<QorThreadProfilerNode>& nodePool() { return nodePool_; }

private:
    void Release(QorThreadProfilerNode* node);

    std::string name_;
    QorObjectPool<QorThreadProfilerNode> nodePool_{1};
    QorThreadProfilerNode* rootNode_ = nullptr;
    QorThreadProfilerNode* currentNode_ = nullptr;
};

}  // namespace qor
