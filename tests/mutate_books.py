#!/usr/bin/env python3
"""Single mutations of the pattern books, each built and tested on its own.

Every alternative of src/*/..._books.h gets one mutation of its digits (one
digit changed, or two different digits swapped); every draw gets its
comparison made inclusive or strict (below <-> atMost, above <-> atLeast),
and a third of the thresholds are moved by 0.01. Each mutant is built in one
of JOBS copies of the committed tree, with the tests that pin the computer's
play and the books, and counts as caught when a test fails. Survivors are
listed at the end: they change nothing the explorer can see in any reachable
game. Slow (half a minute of one core per mutant); not part of the suite.

Usage: tests/mutate_books.py [--jobs 5] [--limit N] [--work /tmp/velmaro-mutants]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import queue
import random
import re
import shutil
import subprocess

BOOKS = ['src/classic/classic_books.h', 'src/giveaway/giveaway_books.h', 'src/crosses/crosses_books.h']
TESTS = ['play_signature_test.cpp', 'strength_table_test.cpp', 'book_thresholds_test.cpp',
         'reachable_games_test.cpp', 'replay_scripts_test.cpp']
ALTERNATIVE = re.compile(r'^(\s*\{)(\d+), "(\d{3})", "(\d{3})", "(\d{3})"(.*)$')
DRAW = re.compile(r'(below|atMost|above|atLeast)\(([0-9.]+)\)')
FLIP = {'below': 'atMost', 'atMost': 'below', 'above': 'atLeast', 'atLeast': 'above'}


def mutants_of(tree, rng):
    out = []
    for book in BOOKS:
        table = None
        for i, line in enumerate(open(os.path.join(tree, book)).read().split('\n')):
            named = re.search(r'k(\w+)Rows\[\]', line)
            if named:
                table = named.group(1)
            m = ALTERNATIVE.match(line)
            if not m:
                continue
            head, entry, rows, tail = m.group(1), m.group(2), [m.group(3), m.group(4), m.group(5)], m.group(6)
            digits = list(''.join(rows))
            where = f'{table} entry {entry} "{" ".join(rows)}"'

            def with_digits(d):
                s = ''.join(d)
                return f'{head}{entry}, "{s[0:3]}", "{s[3:6]}", "{s[6:9]}"{tail}'

            d = digits[:]
            if rng.random() < 0.5:
                pos = rng.randrange(9)
                d[pos] = rng.choice([c for c in '0123' if c != digits[pos]])
                out.append((book, i, with_digits(d), f'{where}: digit {pos + 1} {digits[pos]}->{d[pos]}'))
            else:
                a, b = rng.choice([(a, b) for a in range(9) for b in range(a + 1, 9) if digits[a] != digits[b]])
                d[a], d[b] = d[b], d[a]
                out.append((book, i, with_digits(d), f'{where}: digits {a + 1} and {b + 1} swapped'))
            for j, dm in enumerate(DRAW.finditer(line)):
                cmp, t = dm.group(1), dm.group(2)
                changes = [(f'{FLIP[cmp]}({t})', f'draw {j + 1} {cmp}->{FLIP[cmp]}')]
                if rng.random() < 1 / 3:
                    moved = f'{float(t) + rng.choice([-0.01, 0.01]):.2f}'
                    changes.append((f'{cmp}({moved})', f'draw {j + 1} threshold {t}->{moved}'))
                for new, what in changes:
                    out.append((book, i, line[:dm.start()] + new + line[dm.end():], f'{where}: {what}'))
    rng.shuffle(out)  # whatever part finishes is a fair sample
    return out


def prepare(tree, copy):
    shutil.copytree(tree, copy)
    cmake_lists = os.path.join(copy, 'tests', 'CMakeLists.txt')
    text = open(cmake_lists).read()
    chosen = ' '.join('${CMAKE_CURRENT_SOURCE_DIR}/' + t for t in TESTS)
    open(cmake_lists, 'w').write(re.sub(r'file\(GLOB VELMARO_CORE_TESTS[^\n]*\n',
                                        f'set(VELMARO_CORE_TESTS {chosen})\n', text))
    build = os.path.join(copy, 'build')
    subprocess.run(['cmake', '-S', copy, '-B', build, '-DVELMARO_GUI=OFF', '-DCMAKE_BUILD_TYPE=',
                    '-DCMAKE_CXX_FLAGS=-O1'], check=True, capture_output=True)
    subprocess.run(['cmake', '--build', build, '-j6', '--target', 'velmaro_tests'], check=True, capture_output=True)


def run(tree, copy, mutant):
    book, i, line, what = mutant
    original = open(os.path.join(tree, book)).read()
    lines = original.split('\n')
    lines[i] = line
    path = os.path.join(copy, book)
    open(path, 'w').write('\n'.join(lines))
    try:
        build = os.path.join(copy, 'build')
        if subprocess.run(['cmake', '--build', build, '-j1', '--target', 'velmaro_tests'],
                          capture_output=True).returncode != 0:
            return what, 'does not build', []
        t = subprocess.run([os.path.join(build, 'tests', 'velmaro_tests'), '--gtest_brief=1'],
                           capture_output=True, text=True, cwd=os.path.join(build, 'tests'))
        failed = sorted(set(re.findall(r'^\[  FAILED  \] ([^\s,]+)', t.stdout, re.M)))
        return what, 'caught' if t.returncode != 0 else 'survived', failed
    finally:
        open(path, 'w').write(original)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--jobs', type=int, default=5)
    parser.add_argument('--limit', type=int)
    parser.add_argument('--work', default='/tmp/velmaro-mutants')
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    tree = os.path.join(args.work, 'tree')
    os.makedirs(tree)
    archive = subprocess.run(['git', '-C', here, 'archive', 'HEAD'], check=True, capture_output=True).stdout
    subprocess.run(['tar', '-x', '-C', tree], input=archive, check=True)
    mutants = mutants_of(tree, random.Random(12))[:args.limit]
    print(f'{len(mutants)} mutants', flush=True)

    copies = queue.Queue()
    for n in range(args.jobs):
        copy = os.path.join(args.work, f'copy{n}')
        prepare(tree, copy)
        copies.put(copy)

    def task(mutant):
        copy = copies.get()
        try:
            return run(tree, copy, mutant)
        finally:
            copies.put(copy)

    results = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for n, (what, status, failed) in enumerate(pool.map(task, mutants), 1):
            results.append((what, status, failed))
            print(f'{n}/{len(mutants)} {status:8} {what}  {" ".join(failed)}', flush=True)
    json.dump(results, open(os.path.join(args.work, 'results.json'), 'w'), ensure_ascii=False, indent=1)
    print(collections.Counter(status for _, status, _ in results))
    for what, status, _ in results:
        if status != 'caught':
            print(f'  {status}: {what}')


if __name__ == '__main__':
    main()
