/*
 * Builds a tree of timed samples out of pooled nodes. currentNode_ marks the innermost open
 * sample: BeginSample hangs a child below it and steps down, EndSample stops it and steps back up.
 * ResetFrame gives back the old tree and starts again at a new root.
 */
#include "devtools/profiler/qor_thread_profiler.h"

#include "platform/engine/base/engine_log.h"

namespace qor {

void QorThreadProfilerNode::Reset() {
    name.clear();
    parent = nullptr;
    children.clear();
}

void QorThreadProfilerNode::Start() { started_ = std::chrono::steady_clock::now(); }

void QorThreadProfilerNode::Stop() {
    time = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started_).count();
}

QorThreadProfiler::QorThreadProfiler(std::string name) : name_(std::move(name)) { ResetFrame(); }

void QorThreadProfiler::ResetFrame() {
    if (rootNode_ != nullptr) Release(rootNode_);
    rootNode_ = CreateNode("Root");
    // Must follow the new root at once, since the old current node has just gone back to the pool.
    currentNode_ = rootNode_;
}

void QorThreadProfiler::Release(QorThreadProfilerNode* node) {
    // Children go first because the list being walked belongs to the node that is deleted
    // afterwards.
    for (QorThreadProfilerNode* child : node->children) Release(child);
    nodePool_.Delete(node);
}

QorThreadProfilerNode* QorThreadProfiler::CreateNode(std::string_view name) {
    QorThreadProfilerNode* node = nodePool_.New();
    // A pooled node may still carry the name and links of its earlier use.
    node->Reset();
    node->name = name;
    node->Start();
    return node;
}

void QorThreadProfiler::BeginSample(std::string_view name) {
    QorThreadProfilerNode* node = CreateNode(name);
    node->parent = currentNode_;
    currentNode_->children.push_back(node);
    currentNode_ = node;
}

void QorThreadProfiler::EndSample() {
    // Comes before the root test, so an unmatched call still updates the root's time.
    currentNode_->Stop();
    if (currentNode_->parent == nullptr) {
        engine::LogError("BeginSample/EndSample mismatch");
        return;
    }
    currentNode_ = currentNode_->parent;
}

}  // namespace qor
