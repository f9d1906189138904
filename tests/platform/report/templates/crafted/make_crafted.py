#!/usr/bin/env python3
"""Writes the crafted templates of the report tests (run from this folder):
inputs that once ran out of memory, overflowed the stack or read files
outside the template's folder; each must end in a clear error now."""


def template(name, body):
    with open(name, 'w', encoding='utf-8') as f:
        f.write(f'<?xml version="1.0" encoding="UTF-8"?>\n<Report Name="Crafted">\n  <Page Name="Page1">\n{body}\n  </Page>\n</Report>\n')


template('rowcount-2e9.fr3', '    <MasterData Name="M" RowCount="2000000000" Height="5">\n'
         '      <Memo Name="a" Width="50">[Line#]</Memo>\n    </MasterData>')
template('rowcount-1e10.fr3', '    <MasterData Name="M" RowCount="1e10" Height="5"/>')
template('width-1e-300.fr3', '    <Column Name="C" DataSet="frdsRaw" Width="1e-300"/>')
template('width-nan.fr3', '    <ReportTitle Name="R" Height="5">\n      <Memo Name="a" Width="nan"/>\n    </ReportTitle>')
template('cellwidth-1e-300.fr3', '    <ReportTitle Name="R" Height="5">\n      <Cross Name="x" CellWidth="1e-300"/>\n    </ReportTitle>')
depth = 4000
template('nested-bands-4000.fr3', ''.join(f'<Data Name="d{i}" RowCount="1">' for i in range(depth))
         + ''.join('</Data>' for _ in range(depth)))
template('nested-sum-3000.fr3', '    <MasterData Name="M" RowCount="2" Height="5">\n      <Memo Name="a" Width="50">['
         + 'SUM(' * 3000 + 'Line#' + ')' * 3000 + ']</Memo>\n    </MasterData>')
template('many-rows.fr3', '    <PageHeader Name="H" Height="10">\n      <Memo Name="mPage">Страница [Page#]</Memo>\n    </PageHeader>\n'
         '    <MasterData Name="M" RowCount="1000000" Height="5">\n      <Memo Name="a" Width="50">[Line#]</Memo>\n    </MasterData>')
for name, path in [('picture-absolute.fr3', '/etc/passwd'), ('picture-dev-zero.fr3', '/dev/zero'),
                   ('picture-parent.fr3', '../Bands.fr3')]:
    template(name, f'    <ReportTitle Name="R" Height="20">\n      <Picture Name="p" File="{path}"/>\n    </ReportTitle>')
template('band-height-1e-300.fr3', '    <MasterData Name="M" RowCount="1000000" Height="1e-300">\n'
         '      <Memo Name="a" Width="50">[Line#]</Memo>\n    </MasterData>')
