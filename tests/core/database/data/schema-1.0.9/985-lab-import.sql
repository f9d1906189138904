-- The analysis reports of the outside laboratories: the known laboratories
-- with the text that marks their reports, what each laboratory's parameter
-- and unit names stand for in the program, and the analyses imported into
-- a price list's raw material with their values. An analysis takes its key
-- from a generator, so that two workstations never take the same one; the
-- laboratory and the report's sample number identify it.
create generator LAB_ANALYSE_GEN;

create table LABORATORY (
  LAB_ID ID primary key,
  LAB_NAME varchar(64),
  SIGNATURE varchar(256)
);

create table LAB_QLT (
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  EXTERNAL_QLT_ID varchar(64) not null,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  QOT_ID smallint default 1 not null,
  constraint PK_LAB_QLT primary key (LAB_ID, EXTERNAL_QLT_ID),
  constraint CHK_LAB_QLT_QOT check (QOT_ID in (1, 2))
);

create table LAB_MEASURE (
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  EXTERNAL_MEASURE_ID varchar(64) not null,
  MEASURE_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  constraint PK_LAB_MEASURE primary key (LAB_ID, EXTERNAL_MEASURE_ID)
);

-- A price-list row removed leaves its analyses unbound.
create table LAB_ANALYSE (
  LA_ID ID primary key,
  LAB_ID ID references LABORATORY (LAB_ID) on delete cascade,
  ANALYSE_ID varchar(128) not null,
  ANALYSE_DATE timestamp,
  HOT_RAW_ID INT_WNULL references HOT_RAW_LIST (HOT_RAW_ID) on delete set null,
  SRC_DATA blob sub_type binary,
  SRC_PRINTABLE blob sub_type binary,
  constraint UQ_LAB_ANALYSE unique (LAB_ID, ANALYSE_ID)
);

set term ^ ;
create trigger LAB_ANALYSE_BI for LAB_ANALYSE active before insert position 0 as
begin
  if (new.LA_ID is null) then
    new.LA_ID = gen_id(LAB_ANALYSE_GEN, 1);
end^
set term ; ^

create table LAB_ANALYSE_VALUES (
  LAB_ID ID,
  ANALYSE_ID varchar(128) not null,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEA_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  VAL double precision,
  constraint PK_LAB_ANALYSE_VALUES primary key (LAB_ID, ANALYSE_ID, QLT_ID),
  constraint FK_LAB_ANALYSE_VALUES foreign key (LAB_ID, ANALYSE_ID) references LAB_ANALYSE (LAB_ID, ANALYSE_ID)
    on delete cascade
);

-- The laboratories whose reports the program reads, in the order in which
-- a report is matched against their marks.
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (50, 'Eurofins Agro', 'AgriculturalSample') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (51, 'Fendrill', 'Date_Printed') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (52, 'CVAS', 'datecompleted') matching (LAB_ID);
update or insert into LABORATORY (LAB_ID, LAB_NAME, SIGNATURE) values (53, 'YARVET', 'datesampled') matching (LAB_ID);
